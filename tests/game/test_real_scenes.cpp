// The game's own scenes, booted as the game boots them.

#include "foundation/hooks/Hook.h"
#include "tests/support/RealScenes.h"

using testsupport::RealSceneTest;

TEST_F(RealSceneTest, BootsToTheEndWithEveryHookInstalledAndNoErrorLine) {
    boot();
    EXPECT_TRUE(game().logged("[BOOT] Game Start Event Invoke"));
    // The fixture's tear-down fails on error lines and on hooks; listed here once more, so the
    // test names them at the place they matter.
    EXPECT_EQ(testsupport::RealScenes::unexpectedMissingHooks(), std::vector<std::string>{});
    EXPECT_EQ(testsupport::RealScenes::staleListedHooks(), std::vector<std::string>{});
}
