// An achievement's reward is paid exactly once, even when the game is killed around its collect.
// A child process opens the achievements screen on the real scenes with "Pocket Money" (100
// coins) waiting, presses Collect, and is killed with SIGKILL before and after the press; the
// next run must hold it collected and paid, or neither and still waiting, and collecting it then
// pays once. Once the collect's save is on disk, only the first will do.

#include "engine/core/GameObject.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandler.h"
#include "tests/support/KillAtMoment.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

using testsupport::RealScenes;

namespace {

namespace fs = std::filesystem;

AchievementHandler* pocketMoney() {
    return AchievementController::instance()->handlerWithID("ach_coins_1");
}

int waitingToBeCollected() {
    int waiting = 0;
    for (AchievementHandler* handler : engine::findObjectsOfType<AchievementHandler>())
        waiting += handler->needsToBeCollected() ? 1 : 0;
    return waiting;
}

// At once on the screen before the press, and at once after it, a kill may land before or after
// the collect's save reaches the disk (the press never waits for the disk); once that save is
// written, the collect must be kept.
struct Kill {
    const char* moment;
    bool onDisk; // the collect's save has been written: the next run must find it collected
};

void PrintTo(const Kill& kill, std::ostream* out) {
    *out << kill.moment;
}

class AchievementCollectKillTest : public testsupport::KilledGameTest,
                                   public ::testing::WithParamInterface<Kill> {
protected:
    AchievementCollectKillTest() : KilledGameTest("achievement-kill") {}

    // A returning player who has earned 500 coins: "Pocket Money" waits to be collected. The coins
    // after the restart.
    int prepare() {
        RealScenes game(on(prepared));
        bootPastTheTraining(game);
        PlaytimeOverseer::instance()->increaseCoins(500);
        game.step(60);
        EXPECT_TRUE(game.restart()); // quitting saves everything
        EXPECT_TRUE(pocketMoney()->needsToBeCollected());
        EXPECT_EQ(waitingToBeCollected(), 1) << "the child collects the one that waits";
        return PlaytimeOverseer::instance()->coinCount();
    }
};

} // namespace

TEST_P(AchievementCollectKillTest, AKilledGamePaysACollectedAchievementOnce) {
    const Kill& kill = GetParam();
    const int start = prepare();
    const fs::path folder = copyOfPrepared(0);
    ASSERT_TRUE(
        testsupport::runAndKillAt(SNORVY_KILL_CHILD, {folder.string(), "achievement"}, kill.moment, 0));

    RealScenes game(on(folder));
    ASSERT_TRUE(game.boot());
    game.step(60);
    AchievementHandler* tracker = pocketMoney();
    const int coins = PlaytimeOverseer::instance()->coinCount();
    if (kill.onDisk) {
        EXPECT_TRUE(tracker->isCompleteAndCollected()) << "the written collect is kept";
    }
    if (tracker->isCompleteAndCollected()) {
        EXPECT_EQ(coins, start + 100) << "collected and paid";
        EXPECT_TRUE(AchievementController::instance()->handlerWithID("ach_coins_2")->hasStarted());
    } else {
        EXPECT_TRUE(tracker->needsToBeCollected()) << "neither collected nor lost";
        EXPECT_EQ(coins, start);
        // Collected now, on its screen, it pays once.
        MenuController::showUI("AchievementPanel");
        game.step(40);
        ASSERT_TRUE(game.press("CollectButton"));
        game.step(2);
        EXPECT_EQ(PlaytimeOverseer::instance()->coinCount(), start + 100);
    }
    EXPECT_EQ(waitingToBeCollected(), 0);
    EXPECT_EQ(game.find("CollectButton"), nullptr) << "nothing left to collect on the screen";
}

INSTANTIATE_TEST_SUITE_P(Moments, AchievementCollectKillTest,
                         ::testing::Values(Kill{"ready", false}, Kill{"collected", false},
                                           Kill{"saved", true}),
                         [](const ::testing::TestParamInfo<Kill>& info) {
                             return std::string(info.param.moment);
                         });
