/*
 * Keeps the saved record of unlocked levels and shows one entry for each of them. The static
 * functions read the record afresh on every call, so no cached list can go stale. On arrival the
 * panel matches its pool of displays to that list and starts the campfire loop, which runs until
 * the panel has moved out.
 */
#include "progression/screens/LevelSelectPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "foundation/log/TDebug.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundController.h"
#include "progression/screens/LevelSelectDisplay.h"
#include "state/containers/GameStateList.h"

#include <algorithm>

namespace {

constexpr const char* kCampfireLoop = "EVENT_Campfire_Activate";

} // namespace

std::vector<int> LevelSelectPanel::GetUnlockedLevels() {
    GameStateList list(unlockedLevelsKey);
    int count = list.nextInt(0);
    // A missing or empty record counts as level 1 alone, without being written back.
    if (count <= 0) return {1};
    // A damaged count cannot ask for more levels than the record holds.
    count = std::min(count, std::max(list.stateCount() - 1, 0));
    std::vector<int> levels;
    levels.reserve(static_cast<size_t>(count));
    // The count was read first, so each further read yields one level. Stored order does not
    // matter, as the list is sorted afterwards.
    for (int i = 0; i < count; ++i)
        levels.push_back(list.nextInt(0));
    std::sort(levels.begin(), levels.end());
    return levels;
}

int LevelSelectPanel::LevelUnlockCount() {
    GameStateList list(unlockedLevelsKey);
    const int count = list.nextInt(0);
    return count <= 0 ? 1 : count;
}

bool LevelSelectPanel::IsLevelUnlocked(int level) {
    const std::vector<int> levels = GetUnlockedLevels();
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Rewrites the whole record as the count followed by the sorted levels. Unlocking 6 on an empty
// record stores 2, 1, 6, because the implied level 1 is written along with it. A level already
// present is logged as an error and the record stays untouched.
void LevelSelectPanel::UnlockLevel(int level) {
    std::vector<int> levels = GetUnlockedLevels();
    if (std::find(levels.begin(), levels.end(), level) != levels.end()) {
        TDebug::LogError("[LevelSelectPanel] Tried to unlock checkpoint level multiple times: " +
                         std::to_string(level));
        return;
    }
    levels.push_back(level);
    std::sort(levels.begin(), levels.end());
    GameStateList list(unlockedLevelsKey);
    // The old values must be cleared first, or the new count and levels would be pushed after
    // them.
    list.reset();
    list.pushState(static_cast<int>(levels.size()));
    for (int l : levels)
        list.pushState(l);
    list.save();
}

LevelSelectPanel::LevelSelectPanel() {
    handle("panelWillMoveIn", &LevelSelectPanel::panelWillMoveIn);
    handle("panelDidMoveIn", &LevelSelectPanel::panelDidMoveIn);
    handle("panelDidMoveOut", &LevelSelectPanel::panelDidMoveOut);
}

void LevelSelectPanel::panelWillMoveIn() {
    refreshDisplays();
    // The event name doubles as the loop's key, which panelDidMoveOut passes to stop it.
    if (engine::findObjectOfType<SoundController>())
        SoundController::playLoopingEvent(kCampfireLoop, kCampfireLoop);
}

void LevelSelectPanel::panelDidMoveIn() {
    if (SimpleAnimator* animator = levelSelectAnimator.get()) animator->goForward();
}

void LevelSelectPanel::panelDidMoveOut() {
    if (engine::findObjectOfType<SoundController>()) SoundController::stopLoopingEvent(kCampfireLoop);
}

void LevelSelectPanel::refreshDisplays() {
    const std::vector<int> levels = GetUnlockedLevels();
    if (levels.size() > allDisplays.size())
        createDisplays(static_cast<int>(levels.size() - allDisplays.size()));
    // Displays are reused and never destroyed: with 5 displays and 3 levels, the last two are
    // hidden.
    for (size_t i = 0; i < allDisplays.size(); ++i) {
        LevelSelectDisplay* display = allDisplays[i].get();
        if (!display) continue;
        if (i < levels.size()) {
            display->gameObject()->setActive(true);
            display->SetLevel(levels[i]);
        } else {
            display->gameObject()->setActive(false);
        }
    }
}

void LevelSelectPanel::createDisplays(int count) {
    LevelSelectDisplay* first = firstDisplay.get();
    if (!first) return;
    engine::GameObject* model = first->gameObject();
    engine::GameObject* parent = model->parent();
    // The template is active only while it is copied. A failed copy breaks out of the loop, so the
    // hiding below still happens.
    model->setActive(true);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Templates::instantiateCopy(model, parent);
        if (!copy) break;
        // Puts the copy second to last, so the parent's last child stays at the end: with 4
        // children, the copy gets index 2.
        if (parent) copy->setSiblingIndex(static_cast<int>(parent->childCount()) - 2);
        allDisplays.emplace_back(copy->getComponent<LevelSelectDisplay>());
    }
    model->setActive(false);
}
