// A support code is granted exactly once, even when the game is stopped halfway. A child process
// opens the game with a link to a code worth 500 coins and is killed with SIGKILL while the request
// is out and while the coins' award panel shows; the next run, opened with the same link again,
// must end with the 500 coins once: granted and recorded before the kill, or granted now.

#include "gameplay/session/PlaytimeOverseer.h"
#include "services/support/CodeRedeemController.h"
#include "tests/services/RedemptionServer.h"
#include "tests/support/KillAtMoment.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/FullScreenMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using testsupport::RealScenes;

namespace {

namespace fs = std::filesystem;

constexpr const char* kLink = "snorvy://redeem?code=GIFT-500";

int coins() {
    return PlaytimeOverseer::instance()->coinCount();
}

// Taps away the award panels and the messages until none has shown for a while.
void tapThrough(RealScenes& game) {
    int quiet = 0;
    for (int i = 0; i < 120 && quiet < 4; ++i) {
        game.step(20);
        auto* popup = engine::findObjectOfType<FullScreenMessage>();
        const bool message = popup != nullptr && !popup->debounce &&
                             MenuController::panelIsShowing(FullScreenMessage::panelName);
        const bool award = MenuController::panelIsShowing("AwardPanelCoins");
        const bool waiting = popup != nullptr && popup->debounce;
        quiet = message || award || waiting ? 0 : quiet + 1;
        if (message || award) game.tap(270, 300);
    }
}

class SupportCodeKillTest : public testsupport::KilledGameTest {
protected:
    SupportCodeKillTest() : KilledGameTest("support-kill") {}

    // A returning player; the coins after the restart.
    int prepare() {
        RealScenes game(on(prepared));
        bootPastTheTraining(game);
        EXPECT_TRUE(game.restart()); // quitting saves everything
        return coins();
    }
};

} // namespace

TEST_F(SupportCodeKillTest, ACodeStoppedAtAnyMomentIsGrantedOnce) {
    const int start = prepare();
    struct Kill {
        const char* moment;
        int delayMs;
        bool granted; // the grant had happened: the next run must find it and the code on disk
    };
    // While the request is out (and perhaps its answer is in), and once the coins' panel shows,
    // at once and later.
    const Kill kills[] = {{"booted", 200, false}, {"announced", 0, true}, {"announced", 1200, true}};
    for (size_t k = 0; k < std::size(kills); ++k) {
        SCOPED_TRACE(std::string(kills[k].moment) + " +" + std::to_string(kills[k].delayMs) + " ms");
        const fs::path folder = copyOfPrepared(k);
        ASSERT_TRUE(testsupport::runAndKillAt(SNORVY_KILL_CHILD, {folder.string(), "support"},
                                              kills[k].moment, kills[k].delayMs));

        // The same link again (the player taps it once more), on a back end that would grant again.
        supporttest::RedemptionServer support;
        support.reply({supporttest::success("[" + supporttest::item("snorvy_coins_small") + "]")});
        RealScenes::Options options = on(folder);
        options.buildFlags = {"-customer support url", support.url()};
        options.openedWithLink = kLink;
        RealScenes game(options);
        ASSERT_TRUE(game.boot());
        if (kills[k].granted) {
            EXPECT_EQ(coins(), start + 500) << "the grant was saved before its panel showed";
        }
        tapThrough(game);
        EXPECT_EQ(coins(), start + 500) << "granted once";
        if (kills[k].granted) {
            EXPECT_TRUE(support.seen().empty()) << "a recorded code is not sent again";
        }
        auto* redeemer = engine::findObjectOfType<CodeRedeemController>();
        ASSERT_NE(redeemer, nullptr);
        EXPECT_TRUE(redeemer->hasAlreadyRedeemed("GIFT-500"));
    }
}
