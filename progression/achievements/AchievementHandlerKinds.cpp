#include "progression/achievements/AchievementHandlerKinds.h"

#include "gameplay/session/PlaytimeOverseer.h"

namespace {

constexpr const char* coinsIncreased = "CoinCountDidIncrease";
constexpr const char* levelTransition = "LevelTransitionStart";
constexpr const char* questCompleted = "QuestGuildQuestCompleted";

int fromRecord(int (PlaytimeOverseer::*value)() const) {
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    return overseer ? (overseer->*value)() : 0;
}

} // namespace

void AchievementHandlerCoins::startCheckingForProgress() {
    countFrom(coinsIncreased, [] { return fromRecord(&PlaytimeOverseer::totalCoinCountOfAllTime); });
}

void AchievementHandlerCoins::stopCheckingForProgress() {
    stopObserving(coinsIncreased);
}

// Reaching level n means n - 1 levels were completed.
void AchievementHandlerCompleteLevel::startCheckingForProgress() {
    countFrom(
        levelTransition, [] { return fromRecord(&PlaytimeOverseer::maxWildsLevel); }, -1);
}

void AchievementHandlerCompleteLevel::stopCheckingForProgress() {
    stopObserving(levelTransition);
}

void AchievementHandlerCompleteQuest::startCheckingForProgress() {
    countFrom(questCompleted, [] { return fromRecord(&PlaytimeOverseer::totalQuestsCompleted); });
}

void AchievementHandlerCompleteQuest::stopCheckingForProgress() {
    stopObserving(questCompleted);
}
