// A guild quest is counted and paid exactly once, even when the game is killed. A child process
// plays a one-stage quest owing 50 coins and a potion on the real scenes, sometimes presses
// Collect, and is killed with SIGKILL at moments around the quest's end and around Collect; the
// next run, back at the board, must hold the quest as won and paid once, or as neither.

#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestRewardPayout.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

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

class QuestPayoutKillTest : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("snorvy-quest-kill-" + std::to_string(::getpid()));
    fs::path prepared = root / "prepared";

    QuestPayoutKillTest() { fs::create_directories(prepared); }
    ~QuestPayoutKillTest() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // A returning player past the first quest, whose board's first quest is one stage long, bought,
    // and owes 50 coins and a potion.
    Balances prepare() {
        RealScenes::Options options;
        options.documentsDir = prepared.string();
        RealScenes game(options);
        EXPECT_TRUE(game.boot());
        game.step(90);
        game.press("ChooseButton");
        game.step(2);
        for (TutorialStep step :
             {TutorialStep::TargetDummy1, TutorialStep::TargetDummy2, TutorialStep::TargetDummy3,
              TutorialStep::QuestGuild, TutorialStep::FirstQuest, TutorialStep::TheWilds})
            TutorialProgress::CompleteTutorialStep(step);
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

    // Runs the child on a copy of the prepared folder until it prints `moment`, waits, kills it.
    // False when the child never got there.
    bool runAndKill(const fs::path& folder, const char* mode, const std::string& moment, int delayMs) {
        fs::copy(prepared, folder, fs::copy_options::recursive);
        int out[2];
        if (::pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string dir = folder.string();
        std::string modeArg = mode;
        char* args[] = {const_cast<char*>(SNORVY_QUEST_KILL_CHILD), dir.data(), modeArg.data(), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, SNORVY_QUEST_KILL_CHILD, &actions, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            ::close(out[0]);
            return false;
        }
        std::string received;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        bool reached = false;
        while (!reached && std::chrono::steady_clock::now() < until) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) {
                char buffer[512];
                const ssize_t n = ::read(out[0], buffer, sizeof buffer);
                if (n <= 0) break; // the child ended on its own: a setup failure
                received.append(buffer, static_cast<size_t>(n));
            }
            reached = received.find(moment + "\n") != std::string::npos;
        }
        if (reached) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(out[0]);
        if (!reached)
            ADD_FAILURE() << "the child stopped before '" << moment << "' (status " << status << ")";
        return reached;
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
        const fs::path folder = root / ("run" + std::to_string(k));
        ASSERT_TRUE(runAndKill(folder, kills[k].mode, kills[k].moment, kills[k].delayMs));

        RealScenes::Options options;
        options.documentsDir = folder.string();
        RealScenes game(options);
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
