#pragma once
// What the rate-me prompt and the link buttons ask of the services above progression: the
// platform's own review prompt (iOS only), the player's A/B group and the link analytics. game/
// installs them at boot; unset, there is no in-app review, the group reads "UNDEFINED" and
// nothing is logged.

#include "foundation/hooks/Hook.h"

#include <string>
#include <string_view>

struct RateMeHooks {
    Hook<bool()> canRequestAppStoreReview{"RateMeHooks.canRequestAppStoreReview"};
    Hook<bool()> tryRequestAppStoreReview{"RateMeHooks.tryRequestAppStoreReview"};
    // The name of the player's group in the A/B test "default" ("A", "UNDEFINED").
    Hook<std::string()> defaultTestGroupName{"RateMeHooks.defaultTestGroupName"};
    Hook<void(std::string_view gameName, std::string_view location)> logEventTarvelGameClicked{
        "RateMeHooks.logEventTarvelGameClicked"};

    static RateMeHooks& current();
};
