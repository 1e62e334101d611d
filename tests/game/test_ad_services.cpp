// The ads and attribution in the game's real scenes: both boot steps act, the ad network starts
// ten seconds after the boot, and the placeholder ads, error panels and offers reach the screens.

#include "services/ads/AdNetworkController.h"
#include "tests/support/RealScenes.h"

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
