#include "progression/achievements/AchievementHandlerKinds.h"

#include "gameplay/session/PlaytimeOverseer.h"

namespace {

constexpr const char* coinsIncreased = "CoinCountDidIncrease";
constexpr const char* levelTransition = "LevelTransitionStart";
constexpr const char* questCompleted = "QuestGuildQuestCompleted";

} // namespace

void AchievementHandlerCoins::startCheckingForProgress() {
    auto takeCount = [this](bool always) {
        const PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
        const int earned = overseer ? overseer->totalCoinCountOfAllTime() : 0;
        if (always || earned > 0) setSpecificCount(earned);
    };
    takeCount(false);
    observe(coinsIncreased, [takeCount] { takeCount(true); });
}

void AchievementHandlerCoins::stopCheckingForProgress() {
    stopObserving(coinsIncreased);
}

// Reaching level n means n - 1 levels were completed.
void AchievementHandlerCompleteLevel::startCheckingForProgress() {
    auto takeCount = [this](bool always) {
        const PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
        const int reached = overseer ? overseer->maxWildsLevel() : 0;
        if (always || reached > 0) setSpecificCount(reached - 1);
    };
    takeCount(false);
    observe(levelTransition, [takeCount] { takeCount(true); });
}

void AchievementHandlerCompleteLevel::stopCheckingForProgress() {
    stopObserving(levelTransition);
}

void AchievementHandlerCompleteQuest::startCheckingForProgress() {
    auto takeCount = [this](bool always) {
        const PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
        const int completed = overseer ? overseer->totalQuestsCompleted() : 0;
        if (always || completed > 0) setSpecificCount(completed);
    };
    takeCount(false);
    observe(questCompleted, [takeCount] { takeCount(true); });
}

void AchievementHandlerCompleteQuest::stopCheckingForProgress() {
    stopObserving(questCompleted);
}
