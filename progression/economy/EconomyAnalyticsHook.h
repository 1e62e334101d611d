#pragma once
// The analytics events of granted gifts. Analytics sits above progression; the game installs the
// real loggers at boot, and until then nothing is logged.

#include "gameplay/session/SpecialAbilityType.h"

#include <functional>
#include <string_view>

struct EconomyAnalyticsHook {
    std::function<void(int amount, std::string_view source)> logEventCurrencyAcquiredCoins;
    std::function<void(int amount, SpecialAbilityType kind, std::string_view source)>
        logEventSpecialAbilityAcquired;

    static EconomyAnalyticsHook& current() {
        static EconomyAnalyticsHook hook;
        return hook;
    }
};
