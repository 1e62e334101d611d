#pragma once
// What the menu screens ask of layers above them: whether achievements wait to be collected (the
// options badge) and the text of the A/B test groups (the credits). game/ installs both at boot;
// unset, there is no badge and no group text.

#include "foundation/hooks/Hook.h"

#include <string>

struct ScreenHooks {
    Hook<bool()> hasUncollectedAchievements{"ScreenHooks.hasUncollectedAchievements"};
    Hook<std::string()> allTestValues{"ScreenHooks.allTestValues"};

    static ScreenHooks& current();
};
