#pragma once
// The one place the game asks for ads: whether an interstitial may show, whether a rewarded video
// is available, and the whole rewarded-video flow (offer accepted, an optional wait behind the
// please-wait panel, the video, then the reward or an error panel), with its analytics events.
// A plain object made on first use; the boot step AdNetworkBooter starts it.
//
// A rewarded flow always ends: either completion(reward) runs once with a reward above 0, or
// onFail() runs once, after the player has closed the error panel.

#include "progression/ads/AdFront.h"
#include "services/ads/AdNetworkWrapper.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AdNetworkController {
public:
    using FailAction = std::function<void()>;
    using RewardAction = std::function<void(int32_t rewardAmount)>;
    using InterstitialCompletion = std::function<void(bool shown)>;

    static constexpr const char* adPlacement_unlockCheckpointWithAd = AdPlacements::unlockCheckpointWithAd;
    static constexpr const char* adPlacement_continueWithAd = AdPlacements::continueWithAd;
    static constexpr const char* adPlacement_freeCoins_gameOver = AdPlacements::freeCoinsGameOver;
    static constexpr const char* adPlacement_freeCoins_buyQuest = AdPlacements::freeCoinsBuyQuest;
    static constexpr const char* adPlacement_freeCoins_buyPrizeMachine =
        AdPlacements::freeCoinsBuyPrizeMachine;
    static constexpr const char* adPlacement_freeStuff = AdPlacements::freeStuff;
    static const std::vector<std::string>& adPlacementsAll();
    static bool isDefinedPlacement(std::string_view placementName);

    static constexpr const char* lastVideoAdKey = "LastVideoAd";
    static constexpr float startDelay = 10.0f;
    static constexpr const char* fakeEditorAdPanel = "FakeEditorAd";
    static constexpr const char* fakeEditorInterstitialPanel = "FakeEditorInterstitial";
    static constexpr int32_t fakeEditorAdReward = 75;

    std::unique_ptr<AdNetworkWrapper> adNetwork;
    bool hasAdNetworkStarted = false;
    float videoAdMinutesInterval = 0;
    InterstitialCompletion interstitialCompletion;
    std::string noAdsItem = "snorvy_no_ads";
    // A rewarded flow is under way, from the accepted offer to its last callback.
    bool videoFlowInProgress = false;

    static AdNetworkController& instance();
    // Forgets the controller (and its wrapper); the next instance() makes a new one.
    static void resetShared();

    void bootstrap();

    void showInterstitial(InterstitialCompletion completion);
    void interstitialDidComplete(bool success);

    bool isVideoAdAvailable();
    static void showVideoAdWithWait(std::string_view placementName, FailAction onFail,
                                    RewardAction completion);
    void showVideoAd(std::string_view placementName, RewardAction completion);
    static void waitForVideoAdToShow(std::string_view placementName, FailAction onFail,
                                     RewardAction adWasCompleted);
    void waitForVideoAdReady(float timeout, std::function<void()> success, std::function<void()> fail);

    void forceVideoAdComplete();
    bool videoAdIsShowing();
    void setApplicationPause(bool isPaused);

    bool showFakeEditorAd(RewardAction fakeCompletion);
    bool showFakeEditorInterstitial();

    ~AdNetworkController();

private:
    AdNetworkController();
    void tryShowInterstitial();
    void startVideoFlow(std::string placementName, FailAction onFail, RewardAction completion);

    // Lets delayed steps notice that this controller has been replaced.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
