// An achievement's reward is paid exactly once, even when the game is killed around its collect.
// A child process opens the achievements screen on the real scenes with "Pocket Money" (100
// coins) waiting, presses Collect, and is killed with SIGKILL before and after the press; the
// next run must hold it collected and paid, or neither and still waiting, and collecting it then
// pays once.

#include "engine/core/GameObject.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandler.h"
#include "tests/support/KillAtMoment.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <gtest/gtest.h>

#include <filesystem>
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

class AchievementCollectKillTest : public testsupport::KilledGameTest {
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

TEST_F(AchievementCollectKillTest, AKilledGamePaysACollectedAchievementOnce) {
    const int start = prepare();
    struct Kill {
        const char* moment;
        int delayMs;
    };
    // On the screen just before the press, at once after it, and once the save has long been made.
    const Kill kills[] = {{"ready", 0}, {"collected", 0}, {"collected", 1500}};
    int collectedRuns = 0;
    for (size_t k = 0; k < std::size(kills); ++k) {
        SCOPED_TRACE(std::string(kills[k].moment) + " +" + std::to_string(kills[k].delayMs) + " ms");
        const fs::path folder = copyOfPrepared(k);
        ASSERT_TRUE(testsupport::runAndKillAt(SNORVY_KILL_CHILD, {folder.string(), "achievement"},
                                              kills[k].moment, kills[k].delayMs));

        RealScenes game(on(folder));
        ASSERT_TRUE(game.boot());
        game.step(60);
        AchievementHandler* tracker = pocketMoney();
        const int coins = PlaytimeOverseer::instance()->coinCount();
        if (tracker->isCompleteAndCollected()) {
            ++collectedRuns;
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
    // A kill once Collect has been pressed finds it collected.
    EXPECT_GE(collectedRuns, 2);
}
