#pragma once
// The ad network's client: rewarded videos and interstitials shown by the network over the game.
// It is started once with the app key and the ad units it serves; its answers arrive through the
// listener, on the main thread and never inside the call that caused them. The desktop build
// shows placeholder ads of its own (DesktopAdNetworkClient); tests script the client
// (RecordingAdNetworkClient).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the network reports with a reward: the placement the video played at and the reward
// configured for it on the network's side.
struct AdPlacementInfo {
    std::string placementName;
    std::string rewardName;
    int32_t rewardAmount = 0;
};

struct AdError {
    int32_t code = 0;
    std::string description;
};

struct AdNetworkListener {
    // Rewarded videos. The reward may come just before or just after the close.
    std::function<void(const AdPlacementInfo&)> rewardedVideoAdRewarded;
    std::function<void()> rewardedVideoAdClosed;
    std::function<void()> rewardedVideoAdOpened;
    std::function<void()> rewardedVideoAdStarted;
    std::function<void()> rewardedVideoAdEnded;
    // Interstitials.
    std::function<void()> interstitialAdReady;
    std::function<void(const AdError&)> interstitialAdLoadFailed;
    std::function<void()> interstitialAdShowSucceeded;
    std::function<void(const AdError&)> interstitialAdShowFailed;
    std::function<void()> interstitialAdClicked;
    std::function<void()> interstitialAdOpened;
    std::function<void()> interstitialAdClosed;
};

class AdNetworkClient {
public:
    static constexpr std::string_view rewardedVideoUnit = "rewardedvideo";
    static constexpr std::string_view interstitialUnit = "interstitial";

    virtual ~AdNetworkClient() = default;

    virtual void setUserId(std::string_view userId) = 0;
    virtual void init(std::string_view appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void setListener(AdNetworkListener listener) = 0;
    virtual void setAdaptersDebug(bool enabled) = 0;
    virtual void validateIntegration() = 0;
    virtual void onApplicationPause(bool paused) = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void showInterstitial(std::string_view placementName) = 0;

    virtual bool isRewardedVideoAvailable() = 0;
    virtual void showRewardedVideo(std::string_view placementName) = 0;
};

} // namespace platform
