#pragma once
// How the ad front talks to an ad network client. Every completion is called once.

#include <cstdint>
#include <functional>
#include <string_view>

class AdNetworkWrapper {
public:
    using InterstitialCompletion = std::function<void(bool shown)>;
    using VideoCompletion = std::function<void(int32_t rewardAmount)>;

    virtual ~AdNetworkWrapper() = default;

    // Called once, some seconds after the ad boot step.
    virtual void startAdNetwork() = 0;
    virtual void setApplicationPause(bool isPaused) = 0;
    virtual bool isInterstitialAvailable() = 0;
    virtual void loadInterstitial() = 0;
    // completion(shown) once the interstitial is over or failed.
    virtual void showInterstitial(InterstitialCompletion completion) = 0;
    // A video has been started and not yet closed.
    virtual bool videoAdIsShowing() = 0;
    // Finishes the current video at once, as if it had closed.
    virtual void forceVideoAdCompletion() = 0;
    virtual void loadVideoAd() = 0;
    virtual bool isVideoAdAvailable() = 0;
    // completion(reward) once the video has closed: the reward amount, or 0 without a reward.
    virtual void showVideoAd(std::string_view placementName, VideoCompletion completion) = 0;
};
