/*
 * Connects the hook tables of ads, offers, screens, sound and sessions to the services that do the
 * work. The lambdas capture nothing and look up their service when called, so they hold no pointer
 * that could go stale when a service is replaced. Running the wiring again simply overwrites the
 * same hooks.
 */
#include "game/boot/AdsWiring.h"

#include "fx/audio/SoundPlatformHooks.h"
#include "gameplay/session/SessionHooks.h"
#include "progression/ads/AdFront.h"
#include "progression/offers/OfferHooks.h"
#include "progression/screens/ScreenHooks.h"
#include "services/ads/AdNetworkController.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "services/ios/TiOSBridges.h"
#include "services/social/FacebookWrapper.h"

void wireAdServices() {
    // A start of the game starts a fresh ad front, as a fresh process would.
    AdNetworkController::resetShared();
    AdFront::Hooks& ads = AdFront::hooks();
    ads.isVideoAdAvailable = [] { return AdNetworkController::instance().isVideoAdAvailable(); };
    ads.showVideoAdWithWait = [](std::string_view placement, AdFront::FailAction onFail,
                                 AdFront::RewardAction completion) {
        // Both actions arrive by value and are moved on, which hands over their captured state
        // without another copy.
        AdNetworkController::showVideoAdWithWait(placement, std::move(onFail), std::move(completion));
    };
    ads.showInterstitial = [](AdFront::InterstitialCompletion completion) {
        AdNetworkController::instance().showInterstitial(std::move(completion));
    };
    ads.isDefinedPlacement = [](std::string_view placement) {
        return AdNetworkController::isDefinedPlacement(placement);
    };
    ads.logEventAdOffered = [](std::string_view placement) {
        // Analytics may be absent, in which case the event is dropped and the ad flow goes on. The
        // other logging hooks follow the same rule.
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventAdOffered(placement);
    };
    ads.logEventPostAdAction = [](std::string_view placement) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventPostAdAction(placement);
    };
    // Taken by reference, so the assignments below change the shared table itself and not a copy.
    OfferHooks& offers = OfferHooks::current();
    offers.isFacebookLoggedIn = [] { return FacebookWrapper::isLoggedIn(); };
    offers.showFacebookUI = [](std::string_view returnUI) { FacebookWrapper::showFacebookUI(returnUI); };
    offers.canRequestAppStoreReview = [] { return TiOSUtilities::canRequestAppStoreReview(); };
    offers.logEventCurrencySpentCoins = [](int amount, std::string_view itemID) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventCurrencySpentCoins(amount, itemID);
    };
    offers.logEventOtherGameBannerShown = [](std::string_view gameName) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventOtherGameBannerShown(gameName);
    };
    offers.logEventTarvelGameClicked = [](std::string_view gameName, std::string_view location) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventTarvelGameClicked(gameName, location);
    };
    // The credits list the player's A/B groups.
    ScreenHooks::current().allTestValues = [] {
        SnorvyQuestAnalyticsController* analytics = SnorvyQuestAnalyticsController::instance();
        // Without analytics the caller gets an empty text, never a null to check for.
        return analytics != nullptr ? analytics->allTestValues() : std::string();
    };
    // The music holds back while another app's music plays (only iOS can say so).
    SoundPlatformHooks::setOtherMusicQuery([] { return TiOSUtilities::isIosMusicPlaying(); });
}

void wireSessionAds(SessionHooks& hooks) {
    // Asks AdFront and not the ad network directly, so sessions go through the same front that
    // wireAdServices fills with hooks.
    hooks.isVideoAdAvailable = [] { return AdFront::isVideoAdAvailable(); };
}
