/*
 * Lays out a row of markers centred near the row's origin and reuses it from quest to quest.
 * Bootstrap must run first: it records the template and makes the copies, and Show returns early
 * while that list is empty. Show adds copies for a longer quest, hides the surplus for a shorter
 * one, places the player's marker and the end piece, and lets fitRow shrink the whole row if it is
 * too wide.
 */
#include "progression/quests/ProgressDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/ui/RectTransform.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/session/WildsCamp.h"
#include "gameplay/quests/QuestDefinition.h"
#include "progression/screens/GuildScreenHooks.h"

#include <algorithm>
#include <cmath>

namespace {

void setLocalX(engine::GameObject* object, float x) {
    if (object == nullptr) return;
    engine::Vector3 p = object->transform()->localPosition();
    p.x = x;
    object->transform()->setLocalPosition(p);
}

float halfWidth(const engine::GameObject* object) {
    const auto* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->rect().width / 2.0f : 0.0f;
}

} // namespace

void ProgressDisplay::fitRow(float firstX, const engine::GameObject* end) {
    engine::GameObject* row = StageDisplay.get() ? StageDisplay->parent() : nullptr;
    const auto* area = gameObject()->getComponent<engine::RectTransform>();
    if (row == nullptr || area == nullptr) return;
    // Measures the outer edge of the first marker and of the end piece from the row's origin; the
    // larger one decides. With firstX -4, a half width of 0.5 and an area 8 wide, reach is 4.5 and
    // room 4, so the scale is about 0.89. A row that fits gets 1, which also undoes an earlier
    // shrink.
    float reach = std::fabs(firstX) + halfWidth(StageDisplay.get());
    if (end) reach = std::max(reach, std::fabs(end->transform()->localPosition().x) + halfWidth(end));
    const float room = area->rect().width / 2.0f;
    const float scale = reach > room && reach > 0.0f ? room / reach : 1.0f;
    row->transform()->setLocalScale({scale, scale, 1.0f});
}

void ProgressDisplay::addMarker() {
    engine::GameObject* original = StageDisplay.get();
    if (original == nullptr) return;
    engine::GameObject* copy = engine::Templates::instantiateCopy(original, original->parent());
    if (copy == nullptr) return;
    // Show changes only x, so y and z of each copy stay those of the template.
    copy->transform()->setLocalPosition(original->transform()->localPosition());
    allStageDisplays.emplace_back(copy);
}

void ProgressDisplay::Bootstrap() {
    allStageDisplays.clear();
    if (StageDisplay.get() == nullptr) return;
    allStageDisplays.push_back(StageDisplay);
    // The template is the first marker, so one copy fewer than a camp's levels is made; Show adds
    // more when a quest needs them.
    const int camp = WildsCamp::levelsPerCamp();
    for (int i = 1; i < camp; ++i)
        addMarker();
    Hide();
}

void ProgressDisplay::Hide() {
    for (auto* object : {PlayerDisplay.get(), CampDisplay.get(), BossDisplay.get()})
        if (object) object->setActive(false);
    for (const auto& marker : allStageDisplays)
        if (engine::GameObject* m = marker.get()) m->setActive(false);
}

void ProgressDisplay::Show(const QuestDefinition& currentQuest, int currentStageIndex) {
    const GuildScreenHooks& hooks = GuildScreenHooks::current();
    if (hooks.isTutorialEnemy && hooks.isTutorialEnemy()) {
        Hide();
        return;
    }
    if (allStageDisplays.empty()) return;
    const int stages = static_cast<int>(currentQuest.Stages.size());
    while (static_cast<int>(allStageDisplays.size()) < stages) {
        const size_t before = allStageDisplays.size();
        addMarker();
        // addMarker adds nothing when the template or its copy is missing; without this break the
        // loop would never end.
        if (allStageDisplays.size() == before) break;
    }
    const float d = DistanceBetweenStageDisplays;
    float lastX = 0.0f;
    for (int k = 0; k < static_cast<int>(allStageDisplays.size()); ++k) {
        engine::GameObject* marker = allStageDisplays[static_cast<size_t>(k)].get();
        if (marker == nullptr) continue;
        marker->setActive(k < stages);
        if (engine::GameObject* tick = marker->child(0)) tick->setActive(k < currentStageIndex);
        // With 4 stages 2 apart the markers stand at -4, -2, 0 and 2; the end piece then goes to 2
        // + DistanceToEndPiece, 3.5 by default.
        const float x = -(static_cast<float>(stages) * d) / 2.0f + static_cast<float>(k) * d;
        setLocalX(marker, x);
        if (k == stages - 1) lastX = x;
    }
    if (engine::GameObject* player = PlayerDisplay.get()) {
        player->setActive(true);
        // Keeps the player on a real marker when the index lies outside the quest. The inner max
        // keeps the upper bound at 0 for a quest without stages, as clamp needs low <= high.
        const int shown = std::clamp(currentStageIndex, 0, std::max(stages - 1, 0));
        setLocalX(player, -(static_cast<float>(stages) * d) / 2.0f + static_cast<float>(shown) * d);
    }
    if (SimpleAnimator* animator = PlayerDisplayAnimator.get()) animator->goForward(nullptr);
    engine::GameObject* end = currentQuest.IsWildsQuest ? CampDisplay.get() : BossDisplay.get();
    engine::GameObject* other = currentQuest.IsWildsQuest ? BossDisplay.get() : CampDisplay.get();
    if (other) other->setActive(false);
    if (end) {
        end->setActive(true);
        setLocalX(end, lastX + DistanceToEndPiece);
    }
    fitRow(-(static_cast<float>(stages) * d) / 2.0f, end);
}
