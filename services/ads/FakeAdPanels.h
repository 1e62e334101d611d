#pragma once
// The desktop's placeholder ads on screen: "FakeEditorAd" (a rewarded video: a countdown to its
// reward and a skip button) and "FakeEditorInterstitial" (with a close button). The placeholder
// ad network shows them through FakeAdPanelsScreen and ends them itself when their time is up.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/ads/DesktopAdNetworkClient.h"

#include <any>
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The context the placeholder panels are shown with.
struct FakeAdContext {
    std::string placementName;
    float seconds = 3.0f;
    // The skip (video) or close (interstitial) button; none when nothing listens for it.
    std::function<void()> close;
};

class FakeEditorAdPanel : public engine::Component {
public:
    engine::Handle<engine::Text> placementText;
    engine::Handle<engine::Text> countdownText;
    engine::Handle<engine::GameObject> skipButton;
    FakeAdContext context;
    float secondsLeft = 0;
    bool closed = false;

    FakeEditorAdPanel();

    void setPanelContext(const std::any& context);
    void panelWillMoveIn();
    void skipWasPressed();
    void update() override;

private:
    void showCountdown();
    int shownSeconds = -1;
};

class MenuFakeInterstitial : public engine::Component {
public:
    engine::Handle<engine::Text> placementText;
    FakeAdContext context;
    bool pressed = false;

    MenuFakeInterstitial();

    void setPanelContext(const std::any& context);
    void wasPressed();
};

class FakeAdPanelsScreen : public platform::DesktopAdScreen {
public:
    void show(const platform::DesktopAdShowing& showing) override;
    void hide() override;

private:
    std::string shownPanel_;
};
