// The ads and attribution in the game's real scenes: both boot steps act, the ad network starts
// ten seconds after the boot, and the placeholder ads, error panels and offers reach the screens.

#include "services/ads/AdNetworkController.h"
#include "state/device/InternetReachability.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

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
