#pragma once
// One quest: a guild quest from the board or one camp of the wilds. The board and the session
// driver share the same record, so a flag set by one is seen by the other. It lives with the
// session, which plays it; the guild above builds, stores and shows it.
#include "gameplay/quests/QuestReward.h"
#include "gameplay/quests/QuestStageDefinition.h"
#include "state/clock/TimeController.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

struct QuestDefinition {
    bool IsWildsQuest = false;
    std::string QuestName;
    int BaseLevel = 0;
    std::vector<QuestStageDefinition> Stages;
    std::string BackgroundName;
    std::string RequiredItem;
    int RequiredLevel = 0;
    std::vector<QuestReward> Rewards;
    int CoinCost = 0;
    int RequiresWildsLevel = 0;
    float RegeneratedRealTimeMintues = 0.0f; // the stored name keeps its spelling
    float RegenerationCooldown = 0.0f;
    bool HasBeenPurchased = false;
    bool HasBeenCompleted = false;
    std::string DebugDisplayContent;

    bool HasRequirements() const { return !RequiredItem.empty() || RequiredLevel > 0; }

    // Cooling only while both the stamp and the cooldown are set and the cooldown has not run out
    // on the game clock's real minutes.
    bool IsCurrentlyInCooldown(float nowRealMinutes) const {
        if (isZero(RegeneratedRealTimeMintues) || isZero(RegenerationCooldown)) return false;
        return (nowRealMinutes - RegeneratedRealTimeMintues) < RegenerationCooldown;
    }
    bool IsCurrentlyInCooldown() const { return IsCurrentlyInCooldown(nowRealMinutes()); }

    // Negative once the cooldown has passed.
    float MinutesOfCooldownRemaining(float nowRealMinutes) const {
        return RegenerationCooldown - (nowRealMinutes - RegeneratedRealTimeMintues);
    }
    float MinutesOfCooldownRemaining() const { return MinutesOfCooldownRemaining(nowRealMinutes()); }

    static float nowRealMinutes() {
        TimeController* clock = TimeController::instance();
        return clock ? clock->elapsedRealMinutes() : 0.0f;
    }

private:
    // A few smallest float steps around zero: only a real 0 counts as unset.
    static bool isZero(float value) {
        return std::fabs(value) < 8.0f * std::numeric_limits<float>::denorm_min();
    }
};
