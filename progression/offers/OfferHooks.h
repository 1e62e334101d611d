#pragma once
// What the offer tiles ask of parts of the game they may not link, or that are built elsewhere:
// Facebook, the rate-me prompt, the daily reward, the platform's review prompt, the system
// browser and the analytics events of the tiles. game/ installs them at boot; an unset hook
// answers neutrally (not logged in, nothing to collect, no review prompt) and the tiles that need
// it keep out of the draw.

#include "foundation/hooks/Hook.h"

#include <string_view>

struct OfferHooks {
    Hook<bool()> isFacebookLoggedIn{"OfferHooks.isFacebookLoggedIn"};
    Hook<void(std::string_view returnUI)> showFacebookUI{"OfferHooks.showFacebookUI"};
    Hook<bool()> rateMeCanShowRatePanel{"OfferHooks.rateMeCanShowRatePanel"};
    Hook<bool()> hasDailyRewardToCollect{"OfferHooks.hasDailyRewardToCollect"};
    Hook<bool()> canRequestAppStoreReview{"OfferHooks.canRequestAppStoreReview"};
    Hook<void(std::string_view address)> openURL{"OfferHooks.openURL"};

    Hook<void(int amount, std::string_view itemID)> logEventCurrencySpentCoins{
        "OfferHooks.logEventCurrencySpentCoins"};
    Hook<void(std::string_view gameName)> logEventOtherGameBannerShown{
        "OfferHooks.logEventOtherGameBannerShown"};
    Hook<void(std::string_view gameName, std::string_view location)> logEventTarvelGameClicked{
        "OfferHooks.logEventTarvelGameClicked"};

    static OfferHooks& current();
};
