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

// Every hook of the game's layers belongs to one wiring file of game/boot/; the report of a
// missing hook names it, so it has to be there.
TEST(RealSceneHooks, EveryHookNamesAWiringFileThatExists) {
    ASSERT_FALSE(HookRegistry::all().empty());
    EXPECT_EQ(testsupport::RealScenes::hooksWithoutWiringFile(), std::vector<std::string>{});
    EXPECT_EQ(
        testsupport::RealScenes::missingHookMessage("PuzzleHooks.playParticle"),
        "hook not installed: PuzzleHooks.playParticle (install it in game/boot/GameplayWiring.cpp, or list "
        "it in tests/support/StillMissingHooks.cpp while its other side is not built)");
}
