#pragma once
// The ad front as the screens of progression see it: rewarded videos by placement, interstitials,
// and the two analytics events that go with ad offers. The ad network lives above progression;
// the game installs it at boot. Until then no video is available, a video request fails at once
// and an interstitial request answers that nothing was shown.

#include "foundation/hooks/Hook.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace AdPlacements {
// Where in the game a rewarded video is offered; reported with every ad event.
inline constexpr const char* unlockCheckpointWithAd = "UnlockCheckpointWithAd";
inline constexpr const char* continueWithAd = "SpecialOfferAdContinue";
inline constexpr const char* freeCoinsGameOver = "SpecialOfferFreeCoinsGameOver";
inline constexpr const char* freeCoinsBuyQuest = "SpecialOfferFreeCoinsBuyQuest";
inline constexpr const char* freeCoinsBuyPrizeMachine = "SpecialOfferFreeCoinsBuyPrizeMachine";
// The free-stuff offer's own placement, so that its default is a defined one.
inline constexpr const char* freeStuff = "SpecialOfferFreeStuff";
} // namespace AdPlacements

// The ad network's side of the front, installed by game/.
struct AdFrontHooks {
    using FailAction = std::function<void()>;
    using RewardAction = std::function<void(int32_t rewardAmount)>;
    using InterstitialCompletion = std::function<void(bool shown)>;

    Hook<bool()> isVideoAdAvailable{"AdFrontHooks.isVideoAdAvailable"};
    Hook<void(std::string_view placementName, FailAction onFail, RewardAction completion)>
        showVideoAdWithWait{"AdFrontHooks.showVideoAdWithWait"};
    Hook<void(InterstitialCompletion completion)> showInterstitial{"AdFrontHooks.showInterstitial"};
    Hook<bool(std::string_view placementName)> isDefinedPlacement{"AdFrontHooks.isDefinedPlacement"};
    Hook<void(std::string_view placementName)> logEventAdOffered{"AdFrontHooks.logEventAdOffered"};
    Hook<void(std::string_view placementName)> logEventPostAdAction{"AdFrontHooks.logEventPostAdAction"};

    static AdFrontHooks& current();
};

class AdFront {
public:
    using FailAction = AdFrontHooks::FailAction;
    using RewardAction = AdFrontHooks::RewardAction;
    using InterstitialCompletion = AdFrontHooks::InterstitialCompletion;

    static bool isVideoAdAvailable();
    // Exactly one of the two runs, once: completion with a reward above 0, or onFail when no reward
    // will come (after the player has closed the error panel).
    static void showVideoAdWithWait(std::string_view placementName, FailAction onFail,
                                    RewardAction completion);
    // completion(shown) runs once.
    static void showInterstitial(InterstitialCompletion completion);
    static bool isDefinedPlacement(std::string_view placementName);
    static void logEventAdOffered(std::string_view placementName);
    static void logEventPostAdAction(std::string_view placementName);
};
