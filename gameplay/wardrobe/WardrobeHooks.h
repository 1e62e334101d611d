#pragma once
// What the wardrobe and the prize machine report to the analytics front above them. game/
// installs these at boot; unset, nothing is reported.

#include "foundation/hooks/Hook.h"

#include <string_view>

struct WardrobeHooks {
    Hook<void(std::string_view itemID, int itemLevel)> logCrateOpened{"WardrobeHooks.logCrateOpened"};
    Hook<void(int amountSpent, std::string_view itemID)> logCurrencySpentCoins{
        "WardrobeHooks.logCurrencySpentCoins"};

    static WardrobeHooks& current();
};
