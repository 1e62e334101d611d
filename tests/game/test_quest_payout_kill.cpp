// A guild quest is counted and paid exactly once, even when the game is killed. A child process
// plays a one-stage quest owing 50 coins and a potion on the real scenes, sometimes presses
// Collect, and is killed with SIGKILL at moments around the quest's end and around Collect; the
// next run, back at the board, must hold the quest as won and paid once, or as neither.

#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestRewardPayout.h"
#include "tests/support/KillAtMoment.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using testsupport::RealScenes;

namespace {

namespace fs = std::filesystem;

struct Balances {
    int coins = 0;
    int potions = 0;
    int questsCompleted = 0;
};

Balances balances() {
    const PlaytimeOverseer* driver = PlaytimeOverseer::instance();
    return {driver->coinCount(),
            driver->specialStrengthCount() + driver->specialShieldCount() + driver->specialLightningCount() +
                driver->specialIceCount(),
            driver->totalQuestsCompleted()};
}

// Taps away the gifts and their cards until none is left to show.
void tapThrough(RealScenes& game) {
    int quiet = 0;
    for (int i = 0; i < 40 && quiet < 3; ++i) {
        game.step(20);
        const bool showing = MenuController::panelIsShowing("AwardPanelCoins") ||
                             MenuController::panelIsShowing("AwardPanelSpecialAbility") ||
                             MenuController::panelIsShowing("FullscreenSpecialAbilityTutorial");
        quiet = showing ? 0 : quiet + 1;
        if (showing) game.tap(270, 480);
    }
}

class QuestPayoutKillTest : public testsupport::KilledGameTest {
protected:
    QuestPayoutKillTest() : KilledGameTest("quest-kill") {}

    // A returning player past the first quest, whose board's first quest is one stage long, bought,
    // and owes 50 coins and a potion.
    Balances prepare() {
        RealScenes game(on(prepared));
        bootPastTheTraining(game);
        QuestController* quests = QuestController::instance();
        QuestDefinition& quest = *quests->CurrentQuests.at(0);
        quest.Stages = {{1, "enemy_bat_1"}};
        quest.Rewards = {QuestReward(QuestRewardType::Coins, 50),
                         QuestReward(QuestRewardType::SpecialAbility, 1)};
        quest.RequiresWildsLevel = 0;
        quest.RequiredItem.clear();
        quest.RequiredLevel = 0;
        quest.HasBeenPurchased = true;
        quests->SaveState();
        const Balances before = balances();
        EXPECT_TRUE(game.restart()); // quitting saves everything
        return before;
    }
};

} // namespace

TEST_F(QuestPayoutKillTest, AKilledGameCountsAndPaysAFinishedQuestOnce) {
    const Balances start = prepare();
    struct Kill {
        const char* mode;
        const char* moment;
        int delayMs;
    };
    // Around the end of the fight (the save that follows comes within half a second of game
    // time), and around Collect (which grants and clears what is owed in one frame).
    const Kill kills[] = {{"wait", "completed", 0},
                          {"wait", "completed", 1500},
                          {"collect", "collected", 0},
                          {"collect", "collected", 1500}};
    int wonRuns = 0;
    for (size_t k = 0; k < std::size(kills); ++k) {
        SCOPED_TRACE(std::string(kills[k].mode) + " +" + std::to_string(kills[k].delayMs) + " ms");
        const fs::path folder = copyOfPrepared(k);
        ASSERT_TRUE(testsupport::runAndKillAt(SNORVY_KILL_CHILD, {folder.string(), kills[k].mode},
                                              kills[k].moment, kills[k].delayMs));

        RealScenes game(on(folder));
        ASSERT_TRUE(game.boot());
        const Balances afterKill = balances();
        const bool won = afterKill.questsCompleted == start.questsCompleted + 1;
        EXPECT_TRUE(won || afterKill.questsCompleted == start.questsCompleted);
        // Back at the guild: whatever is still owed is paid now.
        MenuController::showUI("QuestPanel");
        tapThrough(game);
        const Balances settled = balances();
        EXPECT_FALSE(QuestRewardPayout::hasOwedRewards());
        if (won) {
            ++wonRuns;
            EXPECT_EQ(settled.coins, start.coins + 50);
            EXPECT_EQ(settled.potions, start.potions + 1);
        } else {
            EXPECT_EQ(settled.coins, start.coins);
            EXPECT_EQ(settled.potions, start.potions);
        }
        // The board never keeps a finished quest past its arrival.
        for (const auto& quest : QuestController::instance()->CurrentQuests)
            EXPECT_FALSE(quest->HasBeenCompleted);
        EXPECT_EQ(balances().questsCompleted, afterKill.questsCompleted);
    }
    // A kill well after the fight finds the quest won.
    EXPECT_GE(wonRuns, 2);
}
