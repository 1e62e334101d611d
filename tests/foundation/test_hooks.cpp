// Hooks list themselves while they live, and count as installed only once something installs them.

#include "foundation/hooks/Hook.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The match is exact, case included, and stops at the first hit. It tells whether at least one
// hook of that name is in the list, not how many carry it.
bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

TEST(Hooks, AHookIsMissingUntilInstalledAndAnswersNeutrallyMeanwhile) {
    Hook<int(int)> doubler{"TestHooks.doubler"};
    EXPECT_TRUE(listed(HookRegistry::missing(), "TestHooks.doubler"));
    EXPECT_FALSE(doubler);
    // With nothing installed, a call gives a value-initialised result, 0 for int. callOr takes the
    // answer for that case first and the hook's own arguments after it, so -1 comes back and 4
    // goes unused.
    EXPECT_EQ(doubler(4), 0);
    EXPECT_EQ(doubler.callOr(-1, 4), -1);

    doubler = [](int v) { return 2 * v; };
    // Installing takes the name out of missing() while all() goes on listing it, so both lists are
    // needed to tell an installed hook from one that does not exist.
    EXPECT_FALSE(listed(HookRegistry::missing(), "TestHooks.doubler"));
    EXPECT_TRUE(listed(HookRegistry::all(), "TestHooks.doubler"));
    EXPECT_EQ(doubler(4), 8);

    // Assigning nullptr uninstalls: the name returns to missing() although the hook object lives
    // on.
    doubler = nullptr;
    EXPECT_TRUE(listed(HookRegistry::missing(), "TestHooks.doubler"));
}

TEST(Hooks, AFallbackAnswersButTheHookStillCountsAsMissing) {
    Hook<int()> answer{"TestHooks.answer", [] { return 7; }};
    // The bool conversion tells whether a call has something to run, and a fallback is enough for
    // that. missing() looks only at what was installed, so the two answers differ here on purpose.
    EXPECT_TRUE(answer);
    EXPECT_EQ(answer(), 7);
    EXPECT_TRUE(listed(HookRegistry::missing(), "TestHooks.answer"));
    answer = [] { return 42; };
    EXPECT_EQ(answer(), 42);
    // reset() drops the installed function but not the fallback, so the answer goes from 42 back
    // to 7 instead of to the neutral 0.
    answer.reset();
    EXPECT_EQ(answer(), 7);
}

TEST(Hooks, CopiesAreListedOnTheirOwnAndAGoneHookIsNotListed) {
    {
        // The inner block ends both hooks before all() is asked again. Had either one outlived it,
        // the name would still be listed and the check after the block would fail.
        Hook<void()> original{"TestHooks.copied"};
        original = [] {};
        Hook<void()> copy = original;
        copy.reset();
        // One of the two is not installed: the name is missing.
        EXPECT_TRUE(listed(HookRegistry::missing(), "TestHooks.copied"));
    }
    EXPECT_FALSE(listed(HookRegistry::all(), "TestHooks.copied"));

    bool installed = false;
    // The probe holds no function of its own: it runs the predicate whenever the registry is
    // asked, so flipping the captured flag is enough to change the answer. The flag is declared
    // first and so outlives the probe that refers to it.
    HookProbe probe{"TestHooks.probe", [&] { return installed; }};
    EXPECT_TRUE(listed(HookRegistry::missing(), "TestHooks.probe"));
    installed = true;
    EXPECT_FALSE(listed(HookRegistry::missing(), "TestHooks.probe"));
}

TEST(Hooks, AnOptionalHookIsListedButNeverReportedMissing) {
    Hook<void()> extra{"TestHooks.optionalExtra", HookKind::optional};
    // The kind comes before the fallback in the argument list.
    Hook<int()> withFallback{"TestHooks.optionalFallback", HookKind::optional, [] { return 3; }};
    EXPECT_TRUE(listed(HookRegistry::all(), "TestHooks.optionalExtra"));
    EXPECT_FALSE(listed(HookRegistry::missing(), "TestHooks.optionalExtra"));
    EXPECT_TRUE(listed(HookRegistry::missingOptional(), "TestHooks.optionalExtra"));
    EXPECT_EQ(withFallback(), 3);
    extra = [] {};
    EXPECT_FALSE(listed(HookRegistry::missingOptional(), "TestHooks.optionalExtra"));
    // A copy keeps its kind.
    Hook<void()> copy = extra;
    // Only the copy is emptied while extra stays installed. Had the copy fallen back to the
    // default kind, its name would now turn up in missing().
    copy.reset();
    EXPECT_EQ(copy.kind(), HookKind::optional);
    EXPECT_FALSE(listed(HookRegistry::missing(), "TestHooks.optionalExtra"));
}

TEST(Hooks, AHookIsInstalledFromTheWiringFileOfTheLayerThatDeclaresIt) {
    const struct {
        const char* path;
        const char* layer;
        const char* wiring;
    } cases[] = {
        {"gameplay/puzzle/PuzzleHooks.h", "gameplay", "game/boot/GameplayWiring.cpp"},
        {"./ui/sound/UISound.cpp", "ui", "game/boot/UiWiring.cpp"},
        {"../../fx/audio/SoundPlatformHooks.cpp", "fx", "game/boot/FxWiring.cpp"},
        {"progression/ads/AdFront.h", "progression", "game/boot/ProgressionWiring.cpp"},
        {"foundation/sheets/GoogleDocRequester.cpp", "foundation", "game/boot/FoundationWiring.cpp"},
        // Below foundation nothing can declare a hook, and game/ installs them rather than declares.
        {"engine/core/Log.h", "engine", ""},
        {"game/boot/GameBoot.cpp", "game", ""},
        {"", "", ""},
    };
    // Leading "./" and "../" steps are skipped and the first folder names the layer:
    // "../../fx/audio/SoundPlatformHooks.cpp" gives "fx", which leads to game/boot/FxWiring.cpp. A
    // layer can be recognised and still have no wiring file, as "engine" shows, so the two answers
    // are checked separately.
    for (const auto& c : cases) {
        EXPECT_EQ(HookRegistry::layerOfFile(c.path), c.layer) << c.path;
        EXPECT_EQ(HookRegistry::wiringFileOfLayer(HookRegistry::layerOfFile(c.path)), c.wiring) << c.path;
    }
    // The declaring file's absolute path is read under the source tree: a hook of the tests
    // belongs to no layer of the game.
    Hook<void()> local{"TestHooks.local"};
    EXPECT_EQ(local.layer(), "tests");
    EXPECT_EQ(local.wiringFile(), "");
    // A slot a component fills itself names that component.
    HookProbe self{"TestHooks.selfInstalled", [] { return false; }, "ui/popups/AreYouSurePopup.cpp"};
    // A path passed as the third argument is returned as it stands, in place of the one worked out
    // from the declaring file's layer.
    EXPECT_EQ(self.wiringFile(), "ui/popups/AreYouSurePopup.cpp");
}

TEST(Hooks, AnAssignmentHandsOverTheFunctionAndKeepsTheHooksOwnNameAndKind) {
    Hook<int()> kept{"TestHooks.kept", HookKind::optional};
    Hook<int()> other{"TestHooks.other"};
    other = [] { return 5; };
    // Assignment moves only the function across. Copy construction differs: there the new hook
    // also takes the name and kind of its source.
    kept = other;
    EXPECT_EQ(kept.hookName(), "TestHooks.kept");
    EXPECT_EQ(kept.kind(), HookKind::optional);
    EXPECT_EQ(kept(), 5);
}
