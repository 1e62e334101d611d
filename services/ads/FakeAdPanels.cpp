/*
 * Runs the placeholder ads: a screen object shows and hides the right panel, and two panel
 * components handle the countdown and the button presses. A showing travels as a FakeAdContext
 * inside a std::any, is copied by the panel, and its close callback carries a press back to
 * whoever started the ad. The video's countdown is display only: reaching zero closes nothing
 * here.
 */
#include "services/ads/FakeAdPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/ui/Text.h"
#include "foundation/log/TDebug.h"
#include "services/ads/AdNetworkController.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/text/LocalizedUIDynamicText.h"

#include <cmath>

namespace {

// The pointer form of any_cast gives null for an empty or different content instead of throwing.
// The result points into the given any, so callers copy it at once.
const FakeAdContext* fakeAdContext(const std::any& context) {
    return std::any_cast<FakeAdContext>(&context);
}

} // namespace

FakeEditorAdPanel::FakeEditorAdPanel() {
    handle("setPanelContext", &FakeEditorAdPanel::setPanelContext);
    handle("panelWillMoveIn", &FakeEditorAdPanel::panelWillMoveIn);
}

void FakeEditorAdPanel::setPanelContext(const std::any& given) {
    const FakeAdContext* found = fakeAdContext(given);
    // An unusable context falls back to the defaults: no placement name, 3 seconds and no close
    // callback.
    context = found != nullptr ? *found : FakeAdContext{};
}

// Starts a showing afresh from the context, which must have been set before. Setting shownSeconds
// to -1, a value the countdown never reaches, forces the first text to be written.
void FakeEditorAdPanel::panelWillMoveIn() {
    secondsLeft = context.seconds;
    closed = false;
    shownSeconds = -1;
    if (engine::Text* text = placementText.get()) text->setText(context.placementName);
    if (engine::GameObject* skip = skipButton.get()) skip->setActive(static_cast<bool>(context.close));
    showCountdown();
}

void FakeEditorAdPanel::update() {
    if (closed || secondsLeft <= 0) return;
    // Real time: the ad ends on time even while the game's time stands still.
    secondsLeft -= engine::Time::unscaledDeltaTime();
    showCountdown();
}

void FakeEditorAdPanel::showCountdown() {
    // Rounds up, so 2.98 seconds left still reads 3 and 0 appears only when time is up. A long
    // frame can push the rest to -1.5, which would round to -1; the lower limit keeps it at 0.
    const int seconds = std::max(0, static_cast<int>(std::ceil(secondsLeft)));
    // Runs on each update, but the text is looked up and set only when the whole second changes.
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    if (engine::Text* text = countdownText.get())
        text->setText(
            LocalizedUIDynamicText::replaced(LocalizationController::stringForKey("ad_placeholder_reward_in"),
                                             std::to_string(seconds), std::nullopt, std::nullopt));
}

void FakeEditorAdPanel::skipWasPressed() {
    if (closed || !context.close) return;
    closed = true;
    TDebug::LogBlue("[FakeEditorAdPanel] Skip pressed");
    // Called through a copy, because the call may lead to a new context replacing the stored
    // function while it still runs.
    std::function<void()> close = context.close;
    close();
}

MenuFakeInterstitial::MenuFakeInterstitial() {
    handle("setPanelContext", &MenuFakeInterstitial::setPanelContext);
}

void MenuFakeInterstitial::setPanelContext(const std::any& given) {
    const FakeAdContext* found = fakeAdContext(given);
    context = found != nullptr ? *found : FakeAdContext{};
    // Rearms the button for this showing; wasPressed() accepts one press until the next context
    // arrives.
    pressed = false;
    if (engine::Text* text = placementText.get()) text->setText(context.placementName);
}

void MenuFakeInterstitial::wasPressed() {
    if (pressed) return;
    pressed = true;
    if (context.close) {
        std::function<void()> close = context.close;
        close();
        return;
    }
    // Shown by the development fake, which nothing else closes.
    if (MenuController* menu = MenuController::instance())
        menu->hidePanel(AdNetworkController::fakeEditorInterstitialPanel);
    AdNetworkController::instance().interstitialDidComplete(true);
}

void FakeAdPanelsScreen::show(const platform::DesktopAdShowing& showing) {
    const bool video = showing.kind == platform::DesktopAdShowing::Kind::RewardedVideo;
    shownPanel_ =
        video ? AdNetworkController::fakeEditorAdPanel : AdNetworkController::fakeEditorInterstitialPanel;
    MenuController::prepareUI(shownPanel_);
    MenuController* menu = MenuController::instance();
    if (menu == nullptr) return;
    menu->showPanel(shownPanel_,
                    std::any(FakeAdContext{showing.placementName, showing.seconds, showing.close}));
}

void FakeAdPanelsScreen::hide() {
    // A second hide, or one before anything was shown, does nothing, as the name is cleared after
    // use.
    if (shownPanel_.empty()) return;
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(shownPanel_);
    shownPanel_.clear();
}
