// The game's own scenes, booted as the game boots them.

#include "devtools/debug/DevelopmentBuild.h"
#include "foundation/hooks/Hook.h"
#include "game/boot/MissingHooksReport.h"
#include "gameplay/avatar/AvatarHooks.h"
#include "gameplay/puzzle/PuzzleHooks.h"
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

// A development build (the tests' Debug build is one) names a hook still missing once the boot is
// over, once, with the file that should install it.
TEST_F(RealSceneTest, AHookMissingAtTheEndOfTheBootIsLoggedOnceWithItsWiringFile) {
    game().launch();
    Hook<void(std::string_view, engine::Transform*)>& planted = PuzzleHooks::current().playParticle;
    const auto installed = planted.function();
    planted = nullptr;
    boot();
    const std::string line =
        "[Hooks] Not installed: PuzzleHooks.playParticle (install it in game/boot/GameplayWiring.cpp)";
    auto times = [&] {
        int n = 0;
        for (const auto& logged : game().logLines())
            if (logged.message == line) ++n;
        return n;
    };
    EXPECT_EQ(times(), 1);
    // Asked again in the same process, it says nothing more.
    logMissingHooks();
    EXPECT_EQ(times(), 1);
    planted = installed;

    // A player build says nothing.
    Hook<void(const AvatarMeta&)>& quiet = AvatarHooks::current().logCharacterEquipmentChanged;
    const auto quietInstalled = quiet.function();
    quiet = nullptr;
    DevelopmentBuild::overrideForTests(false);
    logMissingHooks();
    DevelopmentBuild::overrideForTests(std::nullopt);
    quiet = quietInstalled;
    EXPECT_FALSE(game().logged("AvatarHooks.logCharacterEquipmentChanged"));
}
