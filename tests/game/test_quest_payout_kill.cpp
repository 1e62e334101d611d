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
#include <ostream>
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

// A kill around the end of the fight (the save that follows comes within half a second of game
// time), or around Collect (which grants and clears what is owed in one frame).
struct Kill {
    const char* mode;
    const char* moment;
    int delayMs;
    // Well after the fight the quest must be found won; at once it may be either.
    bool wellAfter;
};

void PrintTo(const Kill& kill, std::ostream* out) {
    *out << kill.mode << " +" << kill.delayMs << " ms";
}

class QuestPayoutKillTest : public testsupport::KilledGameTest, public ::testing::WithParamInterface<Kill> {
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

TEST_P(QuestPayoutKillTest, AKilledGameCountsAndPaysAFinishedQuestOnce) {
    const Kill& kill = GetParam();
    const Balances start = prepare();
    const fs::path folder = copyOfPrepared(0);
    ASSERT_TRUE(testsupport::runAndKillAt(SNORVY_KILL_CHILD, {folder.string(), kill.mode}, kill.moment,
                                          kill.delayMs));

    RealScenes game(on(folder));
    ASSERT_TRUE(game.boot());
    const Balances afterKill = balances();
    const bool won = afterKill.questsCompleted == start.questsCompleted + 1;
    EXPECT_TRUE(won || afterKill.questsCompleted == start.questsCompleted);
    if (kill.wellAfter) {
        EXPECT_TRUE(won) << "a kill well after the fight finds the quest won";
    }
    // Back at the guild: whatever is still owed is paid now.
    MenuController::showUI("QuestPanel");
    tapThrough(game);
    const Balances settled = balances();
    EXPECT_FALSE(QuestRewardPayout::hasOwedRewards());
    if (won) {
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

INSTANTIATE_TEST_SUITE_P(
    Moments, QuestPayoutKillTest,
    ::testing::Values(Kill{"wait", "completed", 0, false}, Kill{"wait", "completed", 1500, true},
                      Kill{"collect", "collected", 0, false}, Kill{"collect", "collected", 1500, true}),
    [](const ::testing::TestParamInfo<Kill>& info) {
        return std::string(info.param.mode) + "_" + std::to_string(info.param.delayMs) + "ms";
    });
