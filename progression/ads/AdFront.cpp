#include "progression/ads/AdFront.h"

namespace {
// At namespace scope, so its hooks are listed before anything calls them.
AdFront::Hooks installed;
} // namespace

AdFront::Hooks& AdFront::hooks() {
    return installed;
}

bool AdFront::isVideoAdAvailable() {
    return hooks().isVideoAdAvailable && hooks().isVideoAdAvailable();
}

void AdFront::showVideoAdWithWait(std::string_view placementName, FailAction onFail,
                                  RewardAction completion) {
    if (!hooks().showVideoAdWithWait) {
        if (onFail) onFail();
        return;
    }
    hooks().showVideoAdWithWait(placementName, std::move(onFail), std::move(completion));
}

void AdFront::showInterstitial(InterstitialCompletion completion) {
    if (!hooks().showInterstitial) {
        if (completion) completion(false);
        return;
    }
    hooks().showInterstitial(std::move(completion));
}

bool AdFront::isDefinedPlacement(std::string_view placementName) {
    return hooks().isDefinedPlacement && hooks().isDefinedPlacement(placementName);
}

void AdFront::logEventAdOffered(std::string_view placementName) {
    if (hooks().logEventAdOffered) hooks().logEventAdOffered(placementName);
}

void AdFront::logEventPostAdAction(std::string_view placementName) {
    if (hooks().logEventPostAdAction) hooks().logEventPostAdAction(placementName);
}
