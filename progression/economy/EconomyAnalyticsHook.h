#pragma once
// The analytics events of granted gifts. Analytics sits above progression; the game installs the
// real loggers at boot; until then nothing is logged and the hooks are listed as missing.

#include "foundation/hooks/Hook.h"
#include "gameplay/session/SpecialAbilityType.h"

#include <functional>
#include <string_view>

struct EconomyAnalyticsHook {
    Hook<void(int amount, std::string_view source)> logEventCurrencyAcquiredCoins{
        "EconomyAnalyticsHook.logEventCurrencyAcquiredCoins"};
    Hook<void(int amount, SpecialAbilityType kind, std::string_view source)> logEventSpecialAbilityAcquired{
        "EconomyAnalyticsHook.logEventSpecialAbilityAcquired"};

    static EconomyAnalyticsHook& current();
};
