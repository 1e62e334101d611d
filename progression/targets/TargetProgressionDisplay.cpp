/*
 * Animates the hits gathered since the last visit into a row of markers, a travelling character
 * and a remaining-count label, then writes the outcome back to PlaytimeOverseer. panelWillMoveIn
 * reads the counters, draws the old state, and after a delay runs a lerp that feeds UpdateDisplay;
 * the counters change only at the lerp's end. A filled bar awards a potion, and the award's
 * callback goes through barDidFill into panelWillMoveIn again, which draws the next bar. The
 * delayed steps hold a Handle and their arrival number, so they do nothing once the component or
 * that arrival is gone.
 */
#include "progression/targets/TargetProgressionDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/audio/SoundController.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/awards/AwardPanels.h"
#include "progression/economy/EconomyAnalyticsHook.h"

#include <algorithm>
#include <cmath>

TargetProgressionDisplay::TargetProgressionDisplay() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
}

// Clamps the index: with goals 5, 10 and 20, a completed count of 1 picks 10 and a count of 7
// picks 20. The floor of 1 keeps the divisions by goal in panelWillMoveIn defined.
int TargetProgressionDisplay::goalForBar(int completed) const {
    if (requiredCounts.empty()) return 1;
    const int index = std::clamp(completed, 0, static_cast<int>(requiredCounts.size()) - 1);
    return std::max(1, requiredCounts[static_cast<size_t>(index)]);
}

void TargetProgressionDisplay::panelWillMoveIn() {
    ++arrival;
    stopAllRoutines();
    // A fill cut short by stopAllRoutines does not reach its own step that turns the blocker off,
    // so it is cleared here.
    if (engine::GameObject* blocker = RaycastBlocker.get()) blocker->setActive(false);

    if (!bootstrapped) {
        progressionMarkerCount = static_cast<int>(ProgressionMarkers.size());
        if (engine::RectTransform* parent = ProgressionMarkersParent.get()) {
            const float x = parent->anchoredPosition().x;
            const float w = parent->rect().width;
            // With x 0, width 400 and offset 40, the character travels from -160 to 160.
            characterStartPosition = x - w / 2 + CharacterOffset;
            characterEndPosition = x + w / 2 - CharacterOffset;
        }
        requiredCounts = EnvironmentController::intListForKey(goalsKey);
        if (requiredCounts.empty())
            TDebug::LogError("[TargetProgressionDisplay] \"" + std::string(goalsKey) +
                             "\" has no goals; every bar needs 1 hit");
        for (int goal : requiredCounts)
            if (goal <= 0) {
                TDebug::LogError("[TargetProgressionDisplay] A goal of " + std::to_string(goal) + " in \"" +
                                 goalsKey + "\" counts as 1");
                break;
            }
        bootstrapped = true;
    }

    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    if (overseer == nullptr) return;
    const int goal = goalForBar(overseer->targetProgressionsCompleted());
    const int current = std::clamp(overseer->targetProgressionCurrentCount(), 0, goal);
    // Counts what is left, not what is done: goal 10 with 4 counted starts at 6 left and 0.4
    // filled, and 3 new hits end at 3 left and 0.7 filled.
    const int startCount = goal - current;
    const float startPercent = static_cast<float>(current) / static_cast<float>(goal);
    UpdateDisplay(startPercent, startCount);

    const int hits = overseer->targetsHitSinceLastProgression();
    if (hits <= 0) return;

    if (engine::GameObject* blocker = RaycastBlocker.get()) blocker->setActive(true);
    // Hits beyond the goal stop at 0 left: 6 left and 9 hits give an endPercent of 1.
    const int endCount = std::max(startCount - hits, 0);
    const float endPercent = static_cast<float>(goal - endCount) / static_cast<float>(goal);
    SoundController::playSoundEvent("UI_Target_Progression_Increase");

    const int thisArrival = arrival;
    engine::Handle<TargetProgressionDisplay> self(this);
    AnimationHelper::playAfterDelay(this, delayBeforeFilling, [=] {
        TargetProgressionDisplay* display = self.get();
        if (display == nullptr || display->arrival != thisArrival) return;
        static const engine::AnimationCurve linear = engine::AnimationCurve::linear(0, 0, 1, 1);
        AnimationHelper::lerpMe(
            display, fillSeconds, linear,
            [=](float t) {
                if (TargetProgressionDisplay* d = self.get(); d && d->arrival == thisArrival)
                    d->UpdateDisplay(startPercent + (endPercent - startPercent) * t,
                                     static_cast<int>(static_cast<float>(startCount) +
                                                      static_cast<float>(endCount - startCount) * t));
            },
            [=] {
                TargetProgressionDisplay* d = self.get();
                if (d == nullptr || d->arrival != thisArrival) return;
                if (engine::GameObject* blocker = d->RaycastBlocker.get()) blocker->setActive(false);
                d->UpdateDisplay(endPercent, endCount);
                PlaytimeOverseer* player = PlaytimeOverseer::instance();
                if (player == nullptr) return;
                // Cleared only now, so a fill interrupted earlier leaves the hits pending and the
                // next arrival runs them again.
                player->setTargetsHitSinceLastProgression(0);
                if (endCount > 0) {
                    // The sum stays below the goal here, because an endCount above 0 means that
                    // fewer hits came than were left.
                    player->setTargetProgressionCurrentCount(current + hits);
                    player->saveState();
                    return;
                }
                // Damage beyond the goal is dropped.
                player->setTargetProgressionsCompleted(player->targetProgressionsCompleted() + 1);
                player->setTargetProgressionCurrentCount(0);
                const SpecialAbilityType kind = AwardPanelSpecialAbility::getRandomSpecialAbility();
                // The counters are already reset when the award starts, because its callback
                // re-enters panelWillMoveIn, which must find no pending hits and the next bar's
                // goal.
                AwardPanelSpecialAbility::awardSpecialAbility(kind, 1, [self, kind] {
                    if (TargetProgressionDisplay* again = self.get()) again->barDidFill(kind);
                });
                player->saveState();
            });
    });
}

void TargetProgressionDisplay::barDidFill(SpecialAbilityType kind) {
    EconomyAnalyticsHook& analytics = EconomyAnalyticsHook::current();
    if (analytics.logEventSpecialAbilityAcquired)
        analytics.logEventSpecialAbilityAcquired(1, kind, "target_progression");
    panelWillMoveIn();
}

void TargetProgressionDisplay::UpdateDisplay(float progress, int count) {
    // std::clamp would let a NaN through, and converting that to int is undefined, so a non-finite
    // progress counts as 0.
    const float p = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
    // With 10 markers, 0.44 fills 4 and 0.46 fills 5.
    const int filled = static_cast<int>(std::nearbyint(p * static_cast<float>(progressionMarkerCount)));
    for (size_t i = 0; i < ProgressionMarkers.size(); ++i)
        if (engine::Image* marker = ProgressionMarkers[i].get())
            marker->picture =
                static_cast<int>(i) + 1 <= filled ? ProgressionMarkerFull : ProgressionMarkerEmpty;
    if (engine::RectTransform* character = Character.get()) {
        engine::Vector2 at = character->anchoredPosition();
        at.x = characterStartPosition + (characterEndPosition - characterStartPosition) * p;
        character->setAnchoredPosition(at);
    }
    if (engine::Text* text = TargetCountText.get()) text->setText(std::to_string(count));
}
