// The ads and attribution in the game's real scenes: both boot steps act, the ad network starts
// ten seconds after the boot, and the placeholder ads, error panels and offers reach the screens.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "foundation/config/EnvironmentController.h"
#include "fx/audio/SoundController.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "platform/ads/DesktopAdNetworkClient.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "progression/daily/DailyRewardPanel.h"
#include "progression/screens/LevelSelectPanel.h"
#include "services/ads/AdNetworkController.h"
#include "services/ads/FakeAdPanels.h"
#include "state/clock/TimeController.h"
#include "state/device/InternetReachability.h"
#include "state/store/GameStateController.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/AnalyticsRecords.h"
#include "tests/support/FightBot.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

using testsupport::RealSceneTest;

TEST_F(RealSceneTest, TheAdAndAttributionStepsActInTheBootAndTheAdNetworkStarts) {
    boot();
    EXPECT_TRUE(game().logged("[AdNetworkBooter] Loading Ad Networks..."));
    EXPECT_TRUE(game().logged("[AppsFlyerController] Booting AppsFlyer..."));
    EXPECT_FALSE(AdNetworkController::instance().hasAdNetworkStarted);
    step(60 * 11);
    EXPECT_TRUE(AdNetworkController::instance().hasAdNetworkStarted);
    EXPECT_TRUE(game().logged("[IronSourceWrapper] Starting IronSource... "));
    EXPECT_TRUE(game().logged("[DesktopAdNetwork] Placeholder ads answer: fill"));
}

TEST_F(RealSceneTest, ThePlaceholderVideoShowsItsStandInVideoAndPaysAtItsEnd) {
    boot();
    InternetReachability::internetIsAvailable = true;
    // A new player: no video has played yet to wait after.
    AdNetworkController::instance().videoAdMinutesInterval = 0;
    step(60 * 11);
    int32_t paid = 0;
    AdNetworkController::showVideoAdWithWait(
        "SpecialOfferAdContinue", [] {}, [&paid](int32_t n) { paid = n; });
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("FakeEditorAd"));
    expectGolden("placeholder_video_ad_en");
    // Played to its end, so nothing of it is left over for the next boot.
    for (int i = 0; i < 20 && MenuController::panelIsShowing("FakeEditorAd"); ++i)
        step(30);
    EXPECT_GT(paid, 0);
    EXPECT_FALSE(MenuController::panelIsShowing("FakeEditorAd"));
    InternetReachability::internetIsAvailable = false;
}

namespace {

// A player past the training who collected today's gift, in a wilds fight from level 3 (the first
// level a continue is offered at), with the ad network running and a video at hand.
class AdOffersTest : public RealSceneTest {
protected:
    // Analytics on, so what was watched and earned can be read back.
    testsupport::RealScenes::Options options() const override {
        testsupport::RealScenes::Options o;
        o.buildFlags = {"-sendAnalytics", "yes"};
        return o;
    }
    void SetUp() override {
        platform::DesktopAdNetworkClient::overrideAnswer(platform::DesktopAdAnswer::Fill);
    }
    void TearDown() override {
        platform::DesktopAdNetworkClient::overrideAnswer(std::nullopt);
        InternetReachability::internetIsAvailable = false;
        RealSceneTest::TearDown();
    }

    // Back on the title screen after a restart, the network running and a video loaded.
    void aPlayerWithAVideo() {
        ASSERT_NO_FATAL_FAILURE(bootAsReturningPlayer("hero_ranger_1", [] {
            for (TutorialStep done :
                 {TutorialStep::FirstQuest, TutorialStep::QuestGuild, TutorialStep::TheWilds})
                TutorialProgress::CompleteTutorialStep(done);
            GameStateController::setPlayerIntForKey(DailyRewardPanel::lastCollectionDateKey,
                                                    TimeController::GetTodayInt());
        }));
        // The network starts ten seconds after the boot; a new player has no video to wait after.
        step(60 * 10);
        AdNetworkController& ads = AdNetworkController::instance();
        ads.videoAdMinutesInterval = 0;
        // The boot's own probe found no internet on this machine.
        InternetReachability::internetIsAvailable = true;
        ads.isVideoAdAvailable(); // asks the network to load one
        step(60);
        ASSERT_TRUE(ads.isVideoAdAvailable());
    }

    void intoAWildsFight() {
        ASSERT_NO_FATAL_FAILURE(aPlayerWithAVideo());
        PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
        overseer->startNewSession(overseer->generateWildsQuest(3), true);
        MenuController::switchMainGroup("GameView");
        MenuController::clearToMain();
        step(150);
    }

    bool shown(const char* name) {
        engine::GameObject* object = find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    // Plays the placeholder video to its end and taps away the award panels after it.
    void watchTheVideo() {
        for (int i = 0; i < 60 * 6 && showing("FakeEditorAd"); ++i)
            step();
        for (int i = 0; i < 4; ++i) {
            step(90);
            tap(270, 480);
        }
        step(60);
    }

    bool showing(const char* panel) { return MenuController::panelIsShowing(panel); }
    bool waitFor(const char* panel, int frames = 600) {
        for (int i = 0; i < frames && !showing(panel); ++i)
            step();
        return showing(panel);
    }
    bool soundIsDown() {
        SoundController* sound = engine::findObjectOfType<SoundController>();
        return sound != nullptr && sound->adIsShowing;
    }
    // Strikes until half the enemy's health is gone, then lets the paddle through.
    bool loseTheFight(const char* endsOn) {
        bot().striking = true;
        const bool halfway = bot().playUntil(
            game(),
            [] {
                const PlaytimeOverseer* driver = PlaytimeOverseer::instance();
                return driver->hitsInCurrentLevel() * 2 >= driver->currentLevel();
            },
            3000);
        bot().striking = false;
        return halfway && bot().playUntil(
                              game(), [this, endsOn] { return showing(endsOn); }, 3000);
    }

    // Made once the game is up: it watches the game's notifications.
    testsupport::FightBot& bot() {
        if (!bot_) bot_ = std::make_unique<testsupport::FightBot>();
        return *bot_;
    }
    std::unique_ptr<testsupport::FightBot> bot_;
};

} // namespace

TEST_F(AdOffersTest, AFailedRunContinuesThroughAVideoAfterNoFillAndASkip) {
    ASSERT_NO_FATAL_FAILURE(intoAWildsFight());
    ASSERT_TRUE(loseTheFight("ContinuePanel"));
    step(60);
    // Both ways on show: for a video, and for coins when the player has them.
    EXPECT_TRUE(shown("SpecialOfferAdContinue"));
    EXPECT_TRUE(shown("SpecialOfferCoinsContinue"));
    expectGolden("continue_offer_en");

    // No video ever loads: the wait gives up on its panel, which leads back to the offer.
    platform::DesktopAdNetworkClient::overrideAnswer(platform::DesktopAdAnswer::NoFill);
    step(60);
    press("SpecialOfferAdContinue");
    ASSERT_TRUE(waitFor("AdUnavailableError", 60 * 8));
    step(30);
    press("OkButton");
    ASSERT_TRUE(waitFor("ContinuePanel", 120));
    EXPECT_FALSE(soundIsDown());

    // The player skips the video: its panel, then the offer again, with nothing paid.
    platform::DesktopAdNetworkClient::overrideAnswer(platform::DesktopAdAnswer::Fill);
    step(60);
    press("SpecialOfferAdContinue");
    ASSERT_TRUE(waitFor("FakeEditorAd", 120));
    EXPECT_TRUE(soundIsDown());
    step(30);
    press("SkipButton");
    ASSERT_TRUE(waitFor("AdSkippedError", 120));
    EXPECT_FALSE(soundIsDown());
    step(30);
    press("OkButton");
    ASSERT_TRUE(waitFor("ContinuePanel", 120));
    EXPECT_EQ(game().postCount(kSessionDidContinue), 0);

    // Watched to its end: the fight goes on once, with the sound back.
    step(30);
    press("SpecialOfferAdContinue");
    ASSERT_TRUE(waitFor("FakeEditorAd", 120));
    EXPECT_TRUE(soundIsDown());
    for (int i = 0; i < 60 * 6 && showing("FakeEditorAd"); ++i)
        step();
    step(120);
    EXPECT_FALSE(showing("ContinuePanel"));
    EXPECT_FALSE(soundIsDown());
    EXPECT_EQ(game().postCount(kSessionDidContinue), 1);
    step(60 * 4);
    EXPECT_EQ(game().postCount(kSessionDidContinue), 1) << "one video, one continue";
    EXPECT_EQ(PlaytimeOverseer::instance()->currentLevel(), 3);
}

TEST_F(AdOffersTest, TheGameOverOfferDrawnByWeightPaysWhatItShows) {
    ASSERT_NO_FATAL_FAILURE(intoAWildsFight());
    ASSERT_TRUE(loseTheFight("ContinuePanel"));
    step(60);
    press("NoThanksButton");
    ASSERT_TRUE(waitFor("GameOverPanel"));
    step(120);

    // Nothing waits (the gift is collected, the prize machine out of reach): the draw is between
    // coins for a video (often) and potions for one (sometimes).
    const bool coins = shown("SpecialOfferAdCoins");
    ASSERT_NE(coins, shown("SpecialOfferFreeStuff")) << "one of the two video tiles, alone";
    EXPECT_FALSE(shown("SpecialOfferCoinsUntilUnlock"));
    expectGolden("game_over_offer_en");
    const char* name = coins ? "SpecialOfferAdCoins" : "SpecialOfferFreeStuff";
    const std::string label = find(name)->getComponentInChildren<engine::Text>()->text();

    const PlaytimeOverseer* driver = PlaytimeOverseer::instance();
    const int coinsBefore = driver->coinCount();
    const int strengthBefore = driver->specialStrengthCount();
    const int shieldBefore = driver->specialShieldCount();
    press(name);
    ASSERT_TRUE(waitFor("FakeEditorAd", 120));
    watchTheVideo();
    if (coins) {
        const int promised = EnvironmentController::intForKey(kCoinsForAdWatchKey);
        EXPECT_EQ(label, std::to_string(promised) + " coins for a video");
        EXPECT_EQ(driver->coinCount(), coinsBefore + promised);
    } else {
        EXPECT_EQ(label, "Free potions for a video");
        EXPECT_EQ(driver->specialStrengthCount(), strengthBefore + 1);
        EXPECT_EQ(driver->specialShieldCount(), shieldBefore + 1);
        EXPECT_EQ(driver->coinCount(), coinsBefore);
    }
}

TEST_F(AdOffersTest, ShortOfCoinsOnTheBoardAVideoPaysItsCoinsAndClosesThePopup) {
    ASSERT_NO_FATAL_FAILURE(aPlayerWithAVideo());
    press("PlayButton");
    ASSERT_TRUE(waitFor("QuestPanel"));
    step(80);
    press("BuyButton");
    ASSERT_TRUE(waitFor("NotEnoughCoinsPanel", 60));
    step(60);
    // Both ways to earn the coins, the popup's own shop button beneath them.
    EXPECT_TRUE(shown("SpecialOfferAdCoins"));
    EXPECT_TRUE(shown("SpecialOfferGoToWilds"));
    expectGolden("not_enough_coins_video_en");

    const int before = PlaytimeOverseer::instance()->coinCount();
    press("SpecialOfferAdCoins");
    ASSERT_TRUE(waitFor("FakeEditorAd", 120));
    watchTheVideo();
    EXPECT_FALSE(showing("NotEnoughCoinsPanel"));
    EXPECT_TRUE(showing("QuestPanel"));
    const int promised = EnvironmentController::intForKey(kCoinsForAdWatchKey);
    EXPECT_EQ(PlaytimeOverseer::instance()->coinCount(), before + promised);
    // Watched once, for the board's placement that the popup handed its tile.
    const std::vector<nlohmann::json> watched =
        testsupport::analyticsRecords(game().documentsDir(), "EVENT_AD_WATCHED");
    ASSERT_EQ(watched.size(), 1u);
    EXPECT_EQ(watched[0].value("PlacementName", ""), "SpecialOfferFreeCoinsBuyQuest");
    const std::vector<nlohmann::json> earned =
        testsupport::analyticsRecords(game().documentsDir(), "EVENT_CURRENCY_ACQUIRED_COINS");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].value("AmountAcquired", 0), promised);
    EXPECT_EQ(earned[0].value("Source", ""), "ad");
}

TEST_F(AdOffersTest, AVideoSetsUpAPaidCampAndASkippedOneLeavesItLockedAndTheButtonsFree) {
    ASSERT_NO_FATAL_FAILURE(aPlayerWithAVideo());
    TutorialProgress::CompleteTutorialStep(TutorialStep::Campfire);
    // Campfire 3, the first that costs coins: a video is offered beside the coins.
    ASSERT_TRUE(bot().playToTheCampfire(game(), 11));
    step(60);
    ASSERT_TRUE(shown("AdButton"));
    EXPECT_TRUE(shown("CoinsButton"));
    const int coins = PlaytimeOverseer::instance()->coinCount();

    // Skipped: nothing is set up, and the campfire's buttons answer again.
    press("AdButton");
    ASSERT_TRUE(waitFor("FakeEditorAd", 120));
    step(30);
    tapOn(engine::findObjectOfType<FakeEditorAdPanel>()->skipButton.get()); // the video's, not the camp's
    ASSERT_TRUE(waitFor("AdSkippedError", 120));
    step(30);
    press("OkButton");
    ASSERT_TRUE(waitFor("CheckpointPanel", 120));
    step(30);
    EXPECT_FALSE(LevelSelectPanel::IsLevelUnlocked(11));
    ASSERT_TRUE(shown("AdButton"));

    // Watched to its end: the camp is set up, for nothing but the video.
    press("AdButton");
    ASSERT_TRUE(waitFor("FakeEditorAd", 120));
    for (int i = 0; i < 60 * 6 && showing("FakeEditorAd"); ++i)
        step();
    step(120);
    EXPECT_TRUE(LevelSelectPanel::IsLevelUnlocked(11));
    EXPECT_EQ(PlaytimeOverseer::instance()->coinCount(), coins);
    EXPECT_TRUE(shown("ContinueButton"));
    EXPECT_FALSE(shown("AdButton"));
    const std::vector<nlohmann::json> unlocked =
        testsupport::analyticsRecords(game().documentsDir(), "EVENT_CAMPFIRE_UNLOCKED");
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0].value("UnlockMethod", ""), "ad");
    EXPECT_EQ(unlocked[0].value("Level", 0), 11);
}

namespace {

class AdOffersArabicTest : public AdOffersTest {
protected:
    testsupport::RealScenes::Options options() const override {
        testsupport::RealScenes::Options o = AdOffersTest::options();
        o.language = "Arabic";
        return o;
    }
};

} // namespace

// Beside its offers the continue screen has its own way on, which costs nothing.
TEST_F(AdOffersArabicTest, TheContinueScreensOwnButtonGoesOnWithTheFight) {
    ASSERT_NO_FATAL_FAILURE(intoAWildsFight());
    ASSERT_TRUE(loseTheFight("ContinuePanel"));
    step(60);
    expectGolden("continue_offer_ar");
    const int coins = PlaytimeOverseer::instance()->coinCount();
    press("ContinueButton");
    step(120);
    EXPECT_FALSE(showing("ContinuePanel"));
    EXPECT_EQ(game().postCount(kSessionDidContinue), 1);
    EXPECT_EQ(PlaytimeOverseer::instance()->coinCount(), coins);
    EXPECT_EQ(PlaytimeOverseer::instance()->currentLevel(), 3);
}
