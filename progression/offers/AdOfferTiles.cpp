/*
 * Offers rewarded videos and pays out from their callbacks. A tile asks AdFront whether a video is
 * available, logs the offer when it is shown, and starts the video when pressed. The callbacks run
 * later, when the tile may already be destroyed, so they hold an engine handle instead of a raw
 * pointer and their own copy of the placement. Rewards do not depend on the tile surviving; only
 * changes to the tile itself do.
 */
#include "progression/offers/AdOfferTiles.h"

#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/ads/AdFront.h"
#include "progression/awards/AwardPanels.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "progression/economy/EconomyAnalyticsHook.h"
#include "progression/economy/EconomyController.h"
#include "progression/offers/OfferLabel.h"
#include "ui/menu/MenuController.h"

SpecialOfferShowType SpecialOfferAdCoins::canShowOffer() {
    return AdFront::isVideoAdAvailable() ? showFrequencyWhenAvailable : SpecialOfferShowType::never;
}

void SpecialOfferAdCoins::offerWasShown() {
    // The amount promised here comes from the same tuning key that the payout reads.
    offerlabel::set(text, "special_offer_watch_ad",
                    std::to_string(EnvironmentController::intForKey(kCoinsForAdWatchKey)));
    AdFront::logEventAdOffered(adPlacement);
    checkPlacement(adPlacement);
}

void SpecialOfferAdCoins::offerWasPressed() {
    engine::Handle<SpecialOfferAdCoins> self(this);
    // Copied because the reward callback still needs the placement for its log after the tile has
    // gone.
    const std::string placement = adPlacement;
    AdFront::showVideoAdWithWait(
        placement,
        [self] {
            if (SpecialOfferAdCoins* tile = self.get()) tile->hideSelf();
        },
        [self, placement](int32_t /*rewardAmount*/) {
            // The coins are earned whether or not the tile is still there.
            if (SpecialOfferAdCoins* tile = self.get()) tile->hideSelf();
            // The payout comes from the tuning key, and the amount the ad callback passes in is
            // ignored. The logged amount is the one awarded.
            const int amount = EnvironmentController::intForKey(kCoinsForAdWatchKey);
            AwardPanelCoins::awardCoins(amount, nullptr);
            if (auto& log = EconomyAnalyticsHook::current().logEventCurrencyAcquiredCoins) log(amount, "ad");
            AdFront::logEventPostAdAction(placement);
        });
}

void SpecialOfferAdContinue::offerWasShown() {
    AdFront::logEventAdOffered(AdPlacements::continueWithAd);
}

void SpecialOfferAdContinue::offerWasPressed() {
    // Only the callback for a video that did not pay out touches the tile, so only that one
    // captures the handle. The reward callback works through the overseer.
    engine::Handle<SpecialOfferAdContinue> self(this);
    AdFront::showVideoAdWithWait(
        AdPlacements::continueWithAd,
        [self] {
            // The continue screen comes back, and its tile can be tried again.
            if (SpecialOfferAdContinue* tile = self.get()) tile->rearm();
            MenuController::showUI("ContinuePanel");
        },
        [](int32_t /*rewardAmount*/) {
            if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance()) overseer->continueSession();
            AdFront::logEventPostAdAction(AdPlacements::continueWithAd);
        });
}

SpecialOfferShowType SpecialOfferFreeStuff::canShowOffer() {
    return AdFront::isVideoAdAvailable() ? SpecialOfferShowType::sometimes : SpecialOfferShowType::never;
}

void SpecialOfferFreeStuff::offerWasShown() {
    offerlabel::set(text, "special_offer_free_stuff");
    AdFront::logEventAdOffered(adPlacement);
}

void SpecialOfferFreeStuff::offerWasPressed() {
    // This tile hides as soon as it is pressed, unlike the coin tile, which hides in its
    // callbacks. No callback is passed for a failed video, so the tile is not brought back here.
    hideSelf();
    engine::Handle<SpecialOfferFreeStuff> self(this);
    const std::string placement = adPlacement;
    AdFront::showVideoAdWithWait(placement, nullptr, [self, placement](int32_t /*rewardAmount*/) {
        // While the tile lives, the virtual awardItems runs, so a subclass can change the reward.
        // Once it is gone, the static grant pays the standard item.
        if (SpecialOfferFreeStuff* tile = self.get())
            tile->awardItems();
        else
            grantFreeStuff();
        AdFront::logEventPostAdAction(placement);
    });
    checkPlacement(placement);
}

void SpecialOfferFreeStuff::awardItems() {
    grantFreeStuff();
}

void SpecialOfferFreeStuff::grantFreeStuff() {
    // The watched video earns what the tile promised: the catalogue's free-stuff item.
    const std::string item = EnvironmentController::stringForKey("free stuff item", defaultRewardItem);
    EconomyController* economy = EconomyController::instance();
    // The item is looked up first, so a configured name that is not in the catalogue is logged by
    // name and nothing is redeemed.
    if (economy == nullptr || economy->economyItemWithID(item) == nullptr) {
        TDebug::LogError("[SpecialOfferFreeStuff] No catalogue item '" + item + "' to grant");
        return;
    }
    economy->redeemCatalogueItem(item, "ad");
}
