#pragma once
// The desktop's ad network: placeholder ads that the game's own screen draws (DesktopAdScreen),
// answering as its setting says (DesktopAdAnswer). With fill, a rewarded video pays after a few
// seconds unless its skip button closes it first, and an interstitial closes by itself after a
// few seconds or at its close button. Every ad ends on its own, so a game that turned its sound
// down for one always gets it back.
//
// Time is the engine's real time: a game slowed or stopped by its time scale still sees its ads
// end. Answers arrive on a later frame's update, never inside the call that asked.

#include "platform/ads/AdNetworkClient.h"
#include "platform/ads/DesktopAdAnswer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// One placeholder ad on screen.
struct DesktopAdShowing {
    enum class Kind { RewardedVideo, Interstitial };
    Kind kind = Kind::RewardedVideo;
    std::string placementName;
    // Until a video pays, or an interstitial closes by itself.
    float seconds = 0;
    // The skip button of a video (no reward) or the close button of an interstitial.
    std::function<void()> close;
};

// Draws the placeholder ads; the game provides it.
class DesktopAdScreen {
public:
    virtual ~DesktopAdScreen() = default;
    virtual void show(const DesktopAdShowing& showing) = 0;
    virtual void hide() = 0;
};

class DesktopAdNetworkClient : public AdNetworkClient {
public:
    struct Settings {
        DesktopAdAnswer answer = DesktopAdAnswer::Fill;
        float videoSeconds = 3.0f;
        float interstitialSeconds = 3.0f;
        float loadSeconds = 0.5f;
        // A skipping player closes the video this long after it started.
        float skipSeconds = 1.0f;
        AdPlacementInfo reward{"", "Coins", 75};
    };

    explicit DesktopAdNetworkClient(Settings settings, std::shared_ptr<DesktopAdScreen> screen = nullptr);
    ~DesktopAdNetworkClient() override;
    DesktopAdNetworkClient(const DesktopAdNetworkClient&) = delete;
    DesktopAdNetworkClient& operator=(const DesktopAdNetworkClient&) = delete;

    // Test hook: every client answers this way from now on, whatever its setting; none goes back
    // to the settings.
    static void overrideAnswer(std::optional<DesktopAdAnswer> answer);
    DesktopAdAnswer answer() const;

    void setScreen(std::shared_ptr<DesktopAdScreen> screen);
    bool isShowing() const;
    std::optional<DesktopAdShowing::Kind> showingKind() const;
    // As the placeholder's skip or close button.
    void closeShowing();

    void setUserId(std::string_view userId) override;
    void init(std::string_view appKey, const std::vector<std::string>& adUnits) override;
    void setListener(AdNetworkListener listener) override;
    void setAdaptersDebug(bool enabled) override;
    void validateIntegration() override;
    void onApplicationPause(bool paused) override;
    void loadInterstitial() override;
    bool isInterstitialReady() override;
    void showInterstitial(std::string_view placementName) override;
    bool isRewardedVideoAvailable() override;
    void showRewardedVideo(std::string_view placementName) override;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

} // namespace platform
