// The child process of the kill tests: boots the game's real scenes on a prepared documents
// folder and plays to the moment the test kills it at, reporting each moment on stdout, then goes
// on stepping until the test kills it.
//   wait, collect  plays the board's first quest (one stage, owing 50 coins and a potion) and,
//                  to collect, presses the quest's Collect
//   achievement    opens the achievements screen from the title's options ("ready"), presses
//                  the Collect of the one achievement waiting there ("collected") and waits,
//                  without a frame in between, for the saves queued so far to reach the disk
//                  ("saved")
//   support        opens the game with a link to a support code that the back end (a loopback
//                  server of the child's own) answers with 500 coins ("booted" as the request
//                  goes out), and waits at the coins' award panel without closing it ("announced")
//
//   kill_child <documents folder> wait|collect|achievement|support

#include "foundation/config/EnvironmentController.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/quests/QuestController.h"
#include "state/store/GameStateController.h"
#include "tests/services/RedemptionServer.h"
#include "tests/support/FightBot.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

using testsupport::FightBot;
using testsupport::RealScenes;

namespace {

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

bool stepUntil(RealScenes& game, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i)
        game.step();
    return done();
}

// The board's first quest; a status above 0 when the child never got where it was going.
int playQuest(RealScenes& game, const std::string& mode) {
    // Coin targets would move the balance the test compares; only the quest's reward may.
    EnvironmentController::addEnvironmentValueForKey("0", "chance for coin target in quests");
    EnvironmentController::addEnvironmentValueForKey("0", "chance for mega coin target in quests");
    game.step(40);
    if (!game.press("PlayButton")) return 4; // the title's way to the quest guild
    if (!stepUntil(
            game, [] { return MenuController::panelIsShowing("QuestPanel"); }, 300))
        return 5;
    game.step(70); // the cards sweep in

    QuestController* quests = QuestController::instance();
    if (quests == nullptr || quests->CurrentQuests.empty()) return 6;
    std::shared_ptr<QuestDefinition> quest = quests->CurrentQuests[0];
    FightBot bot;
    if (!game.press("PlayButton")) return 7; // the card's
    if (!stepUntil(
            game, [] { return MenuController::panelIsShowing("GameViewPanel"); }, 120))
        return 11;
    if (!bot.playUntil(
            game, [quest] { return quest->HasBeenCompleted; }, 4000))
        return 8;
    say("completed");
    if (mode == "collect") {
        if (!stepUntil(
                game, [] { return MenuController::panelIsShowing("QuestCompletePanel"); }, 600))
            return 9;
        game.step(20);
        if (!game.press("CollectButton")) return 10;
        say("collected");
    }
    return 0;
}

int collectAchievement(RealScenes& game) {
    game.step(40);
    if (!game.press("OptionsButton")) return 4;
    if (!stepUntil(
            game, [] { return MenuController::panelIsShowing("OptionsMenu"); }, 120))
        return 5;
    game.step(30);
    if (!game.press("AchievementsButton")) return 6;
    if (!stepUntil(
            game, [] { return MenuController::panelIsShowing("AchievementPanel"); }, 120))
        return 7;
    game.step(40);
    say("ready");
    if (!game.press("CollectButton")) return 8;
    say("collected");
    // The collect ran in the tap's last frame and no frame has run since, so the saves waiting
    // here are the one the collect queued and those before it: none comes from the timed saves.
    if (GameStateController* state = GameStateController::instance(); state && state->store())
        state->store()->flush();
    say("saved");
    return 0;
}

int waitAtTheSupportGift(RealScenes& game) {
    say("booted");
    if (!stepUntil(
            game, [] { return MenuController::panelIsShowing("AwardPanelCoins"); }, 1200))
        return 4;
    say("announced");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    RealScenes::Options options;
    options.documentsDir = argv[1];
    const std::string mode = argv[2];
    std::unique_ptr<supporttest::RedemptionServer> support;
    if (mode == "support") {
        support = std::make_unique<supporttest::RedemptionServer>();
        support->reply({supporttest::success("[" + supporttest::item("snorvy_coins_small") + "]")});
        options.buildFlags = {"-customer support url", support->url()};
        options.openedWithLink = "snorvy://redeem?code=GIFT-500";
    }
    RealScenes game(options);
    if (!game.boot()) return 3;
    const int failed = mode == "achievement" ? collectAchievement(game)
                       : mode == "support"   ? waitAtTheSupportGift(game)
                                             : playQuest(game, mode);
    if (failed) return failed;
    // Real time passes as it does in a running game, so the kill may land before or after the
    // save that follows.
    for (;;) {
        game.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
