// Hooks list themselves while they live, and count as installed only once something installs them.

#include "foundation/hooks/Hook.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

TEST(Hooks, AHookIsMissingUntilInstalledAndAnswersNeutrallyMeanwhile) {
    Hook<int(int)> doubler{"TestHooks.doubler"};
    EXPECT_TRUE(listed(HookRegistry::missing(), "TestHooks.doubler"));
    EXPECT_FALSE(doubler);
    EXPECT_EQ(doubler(4), 0);
    EXPECT_EQ(doubler.callOr(-1, 4), -1);

    doubler = [](int v) { return 2 * v; };
    EXPECT_FALSE(listed(HookRegistry::missing(), "TestHooks.doubler"));
    EXPECT_TRUE(listed(HookRegistry::all(), "TestHooks.doubler"));
    EXPECT_EQ(doubler(4), 8);

    doubler = nullptr;
    EXPECT_TRUE(listed(HookRegistry::missing(), "TestHooks.doubler"));
}

TEST(Hooks, AFallbackAnswersButTheHookStillCountsAsMissing) {
    Hook<int()> answer{"TestHooks.answer", [] { return 7; }};
    EXPECT_TRUE(answer);
    EXPECT_EQ(answer(), 7);
    EXPECT_TRUE(listed(HookRegistry::missing(), "TestHooks.answer"));
    answer = [] { return 42; };
    EXPECT_EQ(answer(), 42);
    answer.reset();
    EXPECT_EQ(answer(), 7);
}

TEST(Hooks, CopiesAreListedOnTheirOwnAndAGoneHookIsNotListed) {
    {
        Hook<void()> original{"TestHooks.copied"};
        original = [] {};
        Hook<void()> copy = original;
        copy.reset();
        // One of the two is not installed: the name is missing.
        EXPECT_TRUE(listed(HookRegistry::missing(), "TestHooks.copied"));
    }
    EXPECT_FALSE(listed(HookRegistry::all(), "TestHooks.copied"));

    bool installed = false;
    HookProbe probe{"TestHooks.probe", [&] { return installed; }};
    EXPECT_TRUE(listed(HookRegistry::missing(), "TestHooks.probe"));
    installed = true;
    EXPECT_FALSE(listed(HookRegistry::missing(), "TestHooks.probe"));
}
