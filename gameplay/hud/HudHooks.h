#pragma once
// What the fight's HUD reports to layers above it: the analytics event of a potion used. game/
// installs it at boot; unset, nothing is reported.

#include "gameplay/session/SpecialAbilityType.h"

#include "foundation/hooks/Hook.h"

struct HudHooks {
    Hook<void(int amount, SpecialAbilityType specialAbility)> logSpecialAbilityUsed{"HudHooks.logSpecialAbilityUsed"};

    static HudHooks& current();
};
