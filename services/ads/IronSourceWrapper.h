#pragma once
// The ad front's wrapper over the ad network client: starts it with the keys of the
// configuration, turns its callbacks into the front's completions, and decides after a video
// has closed whether it earned a reward. The client's callbacks arrive on the main thread.
//
// Without a chosen client (useClient) the desktop's placeholder ads are used, answering as the
// setting "desktopAdAnswer" says (fill, nofill, error, skip) and drawn on the "FakeEditorAd" and
// "FakeEditorInterstitial" panels.

#include "services/ads/AdNetworkWrapper.h"

#include <memory>
#include <string>

namespace platform {
class AdNetworkClient;
class DesktopAdScreen;
} // namespace platform

class IronSourceWrapper : public AdNetworkWrapper {
public:
    static constexpr float videoCloseGrace = 0.1f;
    static constexpr float interstitialReloadDelay = 0.25f;
    static constexpr float firstInterstitialLoadDelay = 1.0f;

    // The client every wrapper started from now on uses; none: the desktop placeholder ads.
    static void useClient(std::shared_ptr<platform::AdNetworkClient> client);
    // The screen the desktop placeholder ads are drawn on; none: the ad panels of the interface.
    static void useDesktopScreen(std::shared_ptr<platform::DesktopAdScreen> screen);

    VideoCompletion adCompletionAction;
    std::string interstitialPlacement;
    std::string rewardedVideoPlacement;
    bool videoAdStarted = false;
    bool videoAdRewarded = false;
    std::string rewardName;
    int32_t rewardAmount = 0;
    InterstitialCompletion interstitialCompletion;

    IronSourceWrapper();
    ~IronSourceWrapper() override;

    void startAdNetwork() override;
    void setApplicationPause(bool isPaused) override;
    bool isInterstitialAvailable() override;
    void loadInterstitial() override;
    void showInterstitial(InterstitialCompletion completion) override;
    bool videoAdIsShowing() override { return videoAdStarted; }
    void forceVideoAdCompletion() override;
    void loadVideoAd() override {}
    bool isVideoAdAvailable() override;
    void showVideoAd(std::string_view placementName, VideoCompletion completion) override;

    // The client in use once started, else none.
    platform::AdNetworkClient* client() const { return client_.get(); }

private:
    void registerHandlers();
    void finishVideo(const char* context);
    void completeInterstitial(bool shown);
    // Runs the step later unless this wrapper has gone by then.
    void later(float seconds, std::function<void()> step);

    std::shared_ptr<platform::AdNetworkClient> client_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
