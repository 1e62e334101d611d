/*
 * Each tracker pairs one gameplay notification with one getter of the player's record and hands
 * both to countFrom. Its stop method has to name the same notification as its start method, or the
 * observer stays registered.
 */
#include "progression/achievements/AchievementHandlerKinds.h"

#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"

namespace {

// Takes the getter as a member pointer, so the overseer is looked up again on each call and no
// pointer to it is kept. Without an overseer the count reads 0.
int fromRecord(int (PlaytimeOverseer::*value)() const) {
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    return overseer ? (overseer->*value)() : 0;
}

} // namespace

void AchievementHandlerCoins::startCheckingForProgress() {
    countFrom(kCoinCountDidIncrease, [] { return fromRecord(&PlaytimeOverseer::totalCoinCountOfAllTime); });
}

void AchievementHandlerCoins::stopCheckingForProgress() {
    stopObserving(kCoinCountDidIncrease);
}

// Reaching level n means n - 1 levels were completed.
void AchievementHandlerCompleteLevel::startCheckingForProgress() {
    countFrom(
        kLevelTransitionStart, [] { return fromRecord(&PlaytimeOverseer::maxWildsLevel); }, -1);
}

void AchievementHandlerCompleteLevel::stopCheckingForProgress() {
    stopObserving(kLevelTransitionStart);
}

void AchievementHandlerCompleteQuest::startCheckingForProgress() {
    countFrom(kQuestGuildQuestCompleted, [] { return fromRecord(&PlaytimeOverseer::totalQuestsCompleted); });
}

void AchievementHandlerCompleteQuest::stopCheckingForProgress() {
    stopObserving(kQuestGuildQuestCompleted);
}
