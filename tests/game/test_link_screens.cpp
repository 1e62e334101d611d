// The ways out of the game on the real scenes: the options' other games with the maker's page,
// the game over banner for the maker's other game, a link that cannot be opened, and the desktop's
// stand-ins for the platform's leaderboard and achievements screens.

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "platform/gameservices/JsonFileGameServices.h"
#include "platform/links/LinkOpener.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/daily/DailyRewardPanel.h"
#include "progression/links/SystemBrowser.h"
#include "services/leaderboards/LeaderboardController.h"
#include "state/clock/TimeController.h"
#include "state/store/GameStateController.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/AnalyticsRecords.h"
#include "tests/support/RealScenes.h"
#include "ui/config/UiTuningKeys.h"
#include "ui/menu/MenuController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

// A desktop without a browser to hand links to.
class NoBrowser : public platform::LinkOpener {
public:
    // Counts the attempts, so a test can tell a link that was tried and refused from one that was
    // never asked for.
    int asked = 0;
    bool openURL(std::string_view) override {
        ++asked;
        return false;
    }
};

// Boots the real scenes as a returning player and puts a recording opener in place of the real
// browser, so a test reads which addresses were asked for instead of opening them. Each helper
// that waits for a panel returns a bool, which the test must assert, because gtest's ASSERT macros
// only work in functions returning void.
class LinkScreensTest : public RealSceneTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        // The tests read the analytics records back from the documents folder, so sending is
        // switched on here.
        o.buildFlags = {"-sendAnalytics", "yes"};
        // The banner for the other game is the one offer the game over screen can draw.
        o.remoteSettings = {{"minutes of game time before tarvel upsell", "0"},
                            {"minutes of game time before rate us", "100000"},
                            {std::string(kEnableFacebookLoginKey), "no"}};
        return o;
    }
    // The opener is set through a static call and would outlast this fixture; resetting it keeps
    // one test's recorder out of the next test.
    ~LinkScreensTest() override { SystemBrowser::use(nullptr); }

    // A player past the first quest with today's gift collected, on the title screen.
    void returningPlayer(const std::function<void()>& meanwhile = {}) {
        ASSERT_NO_FATAL_FAILURE(bootAsReturningPlayer("hero_ranger_1", [meanwhile] {
            for (TutorialStep done :
                 {TutorialStep::FirstQuest, TutorialStep::QuestGuild, TutorialStep::TheWilds,
                  TutorialStep::SpecialStrength, TutorialStep::SpecialShield, TutorialStep::SpecialLightning,
                  TutorialStep::SpecialIce})
                TutorialProgress::CompleteTutorialStep(done);
            GameStateController::setPlayerIntForKey(DailyRewardPanel::lastCollectionDateKey,
                                                    TimeController::GetTodayInt());
            // The default argument is an empty std::function, and calling that would throw.
            if (meanwhile) meanwhile();
        }));
        // Set once the boot is over; a test that wants another opener has to install it after this
        // call.
        SystemBrowser::use(browser);
    }
    bool showing(const char* panel) { return MenuController::panelIsShowing(panel); }
    // Checks before every step, so a panel already up costs no frame, and checks once more after
    // the last one. With the default, the wait gives up after 120 frames.
    bool waitFor(const char* panel, int frames = 120) {
        for (int i = 0; i < frames && !showing(panel); ++i)
            step();
        return showing(panel);
    }
    std::vector<nlohmann::json> analytics(std::string_view event) {
        return testsupport::analyticsRecords(game().documentsDir(), event);
    }
    bool openOptions() {
        press("OptionsButton");
        if (!waitFor("OptionsMenu")) return false;
        // The panel counts as showing before these extra frames run; they let it settle before the
        // caller presses a button or compares a picture.
        step(40);
        return true;
    }
    bool openAchievements() {
        if (!openOptions()) return false;
        press("AchievementsButton");
        if (!waitFor("AchievementPanel")) return false;
        step(40);
        return true;
    }

    // Shared with SystemBrowser, so the test can still read the list of opened addresses after
    // handing the opener over.
    std::shared_ptr<platform::RecordingLinkOpener> browser =
        std::make_shared<platform::RecordingLinkOpener>();
};

} // namespace

TEST_F(LinkScreensTest, TheOtherGamesScreenOpensTheMakersPageAndIsReported) {
    ASSERT_NO_FATAL_FAILURE(returningPlayer());
    ASSERT_TRUE(openOptions());
    press("OtherGamesButton");
    ASSERT_TRUE(waitFor("OtherGamesPanel"));
    EXPECT_FALSE(showing("OptionsMenu"));
    step(40);
    expectGolden("other_games_en");
    EXPECT_EQ(analytics("EVENT_OTHER_GAMES_OPENED").size(), 1u);

    press("MakerPageButton");
    step(2);
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://snorvyquest.example/games"});
    EXPECT_TRUE(game().logged("open url: https://snorvyquest.example/games"));
    const std::vector<nlohmann::json> clicked = analytics("EVENT_TARVEL_GAME_CLICKED");
    // Fatal on purpose: indexing the first record of an empty vector would be undefined. The
    // value() calls below fall back to an empty string, so a missing field fails the comparison
    // instead of throwing.
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].value("GameName", ""), "maker");
    EXPECT_EQ(clicked[0].value("Location", ""), "menu");

    press("CloseButton");
    ASSERT_TRUE(waitFor("OptionsMenu"));
    EXPECT_FALSE(showing("OtherGamesPanel"));
}

TEST_F(LinkScreensTest, TheGameOverBannerOpensTheOtherGameOnceAndForAll) {
    ASSERT_NO_FATAL_FAILURE(returningPlayer());
    // Loses a fresh wilds quest by giving up. It fetches the overseer on every call, so it can be
    // used again after the restart.
    auto lose = [this] {
        PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
        overseer->startNewSession(overseer->generateWildsQuest(1), true);
        MenuController::switchMainGroup("GameView");
        MenuController::clearToMain();
        step(150);
        press("GiveUpButton");
        return waitFor("GameOverPanel", 400);
    };
    ASSERT_TRUE(lose());
    step(120);
    engine::GameObject* banner = find("SpecialOfferOpenURL");
    ASSERT_NE(banner, nullptr) << "the banner is the offer drawn";
    expectGolden("game_over_other_game_en");
    const std::vector<nlohmann::json> shown = analytics("EVENT_GAME_BANNER_SHOWN");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].value("GameName", ""), "tarvel");

    tapOn(banner);
    step(2);
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://snorvyquest.example/games/tarvel"});
    const std::vector<nlohmann::json> clicked = analytics("EVENT_TARVEL_GAME_CLICKED");
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].value("Location", ""), "banner");

    // Opened once, never offered again, also after a restart.
    restart();
    step(90);
    // Installed again after the restart with the same recorder, so its list covers both runs and a
    // second opening would raise the count to 2.
    SystemBrowser::use(browser);
    ASSERT_TRUE(lose());
    step(120);
    EXPECT_EQ(find("SpecialOfferOpenURL"), nullptr);
    EXPECT_EQ(browser->opened.size(), 1u);
}

TEST_F(LinkScreensTest, ALinkThatCannotBeOpenedIsSaidToThePlayerAndInTheLog) {
    ASSERT_NO_FATAL_FAILURE(returningPlayer());
    auto none = std::make_shared<NoBrowser>();
    // Replaces the recorder that returningPlayer installed, so the next link is refused.
    SystemBrowser::use(none);
    ASSERT_TRUE(openOptions());
    press("CreditsButton");
    ASSERT_TRUE(waitFor("CreditsPanel"));
    step(40);
    press("ReportBugButton");
    ASSERT_TRUE(waitFor("FullScreenError"));
    // One press makes one attempt; a refusal is not retried.
    EXPECT_EQ(none->asked, 1);
    // The expected text stops at "version=", so the test does not depend on the version number
    // that follows.
    EXPECT_TRUE(game().logged(
        "[SystemBrowser] The link could not be opened: https://snorvyquest.example/bug?version="));
    step(40);
    expectGolden("link_error_en");
    // The middle of the 540 x 960 screen.
    tap(270, 480);
    step(40);
    EXPECT_FALSE(showing("FullScreenError"));
    EXPECT_TRUE(showing("CreditsPanel")) << "the player is back where the link was";
}

TEST_F(LinkScreensTest, TheDesktopShowsThePlatformsLeaderboardAndAchievements) {
    ASSERT_NO_FATAL_FAILURE(returningPlayer([this] {
        PlaytimeOverseer::instance()->increaseCoins(320);
        step(10);
        // Two other players added to the board by hand, and one achievement the platform holds
        // as unlocked, beside what the game reported.
        const std::string path = game().documentsDir() + "/" + platform::JsonFileGameServices::fileName;
        std::ifstream in(path);
        // With exceptions switched off, a missing or broken file gives a discarded value, which is
        // not an object, so the next line starts from an empty one.
        nlohmann::json services = nlohmann::json::parse(in, nullptr, false);
        if (!services.is_object()) services = nlohmann::json::object();
        // Indexing creates the levels that are missing, so this also works on the empty object.
        nlohmann::json& board = services["leaderboards"][LeaderboardController::googleLeaderboardID()];
        board["Mira"] = 30;
        board["Tobin"] = 4;
        // The scores 30, 12 and 4 put the local player between the two others, which is why the
        // row checked later is Score2.
        board[platform::JsonFileGameServices::localPlayerId] = 12;
        AchievementHandler* steps = AchievementController::instance()->handlerWithID("ach_wilds_1");
        ASSERT_NE(steps, nullptr);
        // Keyed by the platform's own ID for the achievement, not by the game's "ach_wilds_1".
        services["achievements"][steps->platformID()] = 100.0;
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the boot goes on.
        std::ofstream(path) << services.dump(2);
    }));
    ASSERT_TRUE(openAchievements());

    press("LeaderboardButton");
    ASSERT_TRUE(waitFor("PlatformLeaderboardPanel"));
    step(40);
    expectGolden("platform_leaderboard_en");
    engine::GameObject* mine = find("Score2");
    ASSERT_NE(mine, nullptr) << "best first: the player is second";
    // The local player's row shows "You" in place of the stored player ID.
    EXPECT_EQ(mine->findChild("Name")->getComponent<engine::Text>()->text(), "You");
    press("CloseButton");
    ASSERT_TRUE(waitFor("AchievementPanel"));
    step(40);

    ASSERT_TRUE(tapOn(find("PlatformAchievements")));
    ASSERT_TRUE(waitFor("PlatformAchievementsPanel"));
    step(40);
    expectGolden("platform_achievements_en");
    // Checked as a pair: the achievement written as 100.0 carries the mark, while the coins one
    // does not, even after 320 coins.
    EXPECT_NE(find("ach_wilds_1")->findChild("Unlocked"), nullptr);
    EXPECT_EQ(find("ach_coins_1")->findChild("Unlocked"), nullptr);
    press("CloseButton");
    ASSERT_TRUE(waitFor("AchievementPanel"));
}

namespace {

class LinkScreensArabicTest : public LinkScreensTest {
protected:
    RealScenes::Options options() const override {
        // Starts from the parent's options, so the flags and remote settings stay the same and
        // only the language differs.
        RealScenes::Options o = LinkScreensTest::options();
        o.language = "Arabic";
        return o;
    }
};

} // namespace

TEST_F(LinkScreensArabicTest, TheOtherGamesAndTheLeaderboardReadInArabic) {
    ASSERT_NO_FATAL_FAILURE(returningPlayer());
    ASSERT_TRUE(openOptions());
    press("OtherGamesButton");
    ASSERT_TRUE(waitFor("OtherGamesPanel"));
    step(40);
    expectGolden("other_games_ar");
    press("CloseButton");
    ASSERT_TRUE(waitFor("OptionsMenu"));
    step(40);
    // Closing the other games led back to the options, so the button is pressed directly;
    // openAchievements would try to open the options again.
    press("AchievementsButton");
    ASSERT_TRUE(waitFor("AchievementPanel"));
    step(40);
    press("LeaderboardButton");
    ASSERT_TRUE(waitFor("PlatformLeaderboardPanel"));
    step(40);
    expectGolden("platform_leaderboard_ar");
}
