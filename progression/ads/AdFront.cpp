/*
 * Passes each request on to its installed hook and gives the answer itself while that hook is
 * unset. Every hook is tested before it is called, so screens may use the front before
 * installation.
 */
#include "progression/ads/AdFront.h"

namespace {
// At namespace scope, so its hooks are listed before anything calls them.
AdFrontHooks installed;
} // namespace

AdFrontHooks& AdFrontHooks::current() {
    return installed;
}

bool AdFront::isVideoAdAvailable() {
    return AdFrontHooks::current().isVideoAdAvailable && AdFrontHooks::current().isVideoAdAvailable();
}

void AdFront::showVideoAdWithWait(std::string_view placementName, FailAction onFail,
                                  RewardAction completion) {
    // The caller is still answered, but before this function returns, so onFail must be able to
    // run inside the call.
    if (!AdFrontHooks::current().showVideoAdWithWait) {
        if (onFail) onFail();
        return;
    }
    AdFrontHooks::current().showVideoAdWithWait(placementName, std::move(onFail), std::move(completion));
}

void AdFront::showInterstitial(InterstitialCompletion completion) {
    if (!AdFrontHooks::current().showInterstitial) {
        // Answers inside the call as well, so a flow waiting for the interstitial goes on.
        if (completion) completion(false);
        return;
    }
    AdFrontHooks::current().showInterstitial(std::move(completion));
}

// While the hook is unset, every placement counts as undefined.
bool AdFront::isDefinedPlacement(std::string_view placementName) {
    return AdFrontHooks::current().isDefinedPlacement &&
           AdFrontHooks::current().isDefinedPlacement(placementName);
}

// An event logged while the hook is unset is dropped, not kept for later.
void AdFront::logEventAdOffered(std::string_view placementName) {
    if (AdFrontHooks::current().logEventAdOffered) AdFrontHooks::current().logEventAdOffered(placementName);
}

void AdFront::logEventPostAdAction(std::string_view placementName) {
    if (AdFrontHooks::current().logEventPostAdAction)
        AdFrontHooks::current().logEventPostAdAction(placementName);
}
