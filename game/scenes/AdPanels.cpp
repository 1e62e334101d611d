/*
 * Builds the ad panels once and leaves their running to the components it attaches. The two
 * placeholder ads share one path: a backdrop with a header, then the panel's component, then the
 * artwork, texts and a button bound to that component. The two error panels come from one
 * template, in which the click is made before the component it calls, so a shared handle joins the
 * two afterwards.
 */
#include "game/scenes/AdPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Palette.h"
#include "game/scenes/widgets/Widgets.h"
#include "services/ads/AdErrorPanels.h"
#include "services/ads/AdNetworkController.h"
#include "services/ads/FakeAdPanels.h"
#include "ui/panels/PanelMover.h"

#include <algorithm>

using engine::GameObject;
using widgets::Place;

namespace adpanels {

namespace {

// The "AD" badge and the word advertisement across the placeholder's top.
void adHeader(GameObject* panel) {
    GameObject* badge = widgets::panel(panel, "Badge", Place::corner({0, 1}, {60, 80}, {150, 96}));
    badge->getComponent<engine::Image>()->setColor(palette::gold);
    widgets::numberText(badge, "BadgeText", Place::fill(), widgets::kNumberSize, palette::textDark)
        ->setText("AD");
    widgets::titleText(panel, "Title", "ad_placeholder_title", Place::top(86, {640, 110}),
                       widgets::kHeadingSize, palette::textLight);
}

// What stands for the video: the game's own advertisement, its logo over the sky, a stand-in
// video with a big play mark, and a line of advertising.
void adScreen(GameObject* panel, engine::Vector2 size) {
    // The upward shift of 140 leaves room for the texts beneath. At a height of 1080 the lower
    // edge lies at 140 - 540 = -400, clear of the placement line, whose top is at -490 + 35 =
    // -455.
    GameObject* screen = widgets::panel(panel, "Screen", Place::at({0, 140}, size));
    auto* face = screen->getComponent<engine::Image>();
    face->setColor(palette::sky);
    face->raycastTarget = false;
    widgets::picture(screen, "Logo", "logo/logo_snorvy_quest", Place::top(50, {600, 300}));
    // The video between the logo and the headline, as big as fits; the picture is 440 x 300.
    const float above = 370, below = 190;
    // Takes the smaller of the free height and the height that a width of size.x - 160 allows. For
    // 920 x 1080 that is min(520, 518.2), so the width decides and the video is about 760 x 518;
    // 920 x 1180 gives the same.
    const float height = std::min(size.y - above - below, (size.x - 160) * 300 / 440);
    // The centre drops by 90, half the difference between the space kept above and below, which
    // puts the video in the middle of its gap.
    widgets::picture(screen, "Video", "ui/ad_placeholder",
                     Place::at({0, (below - above) / 2}, {height * 440 / 300, height}));
    widgets::titleText(screen, "Headline", "ad_placeholder_headline", Place::bottom(40, {size.x - 120, 140}),
                       widgets::kHeadingSize, palette::textLight);
}

// Callers add their own component and contents to the panel this returns. The button gets no
// listener here, as it only has to take the tap.
PanelMover* placeholderPanel(const MenuRoot& root, const char* name) {
    PanelMover* mover = widgets::screenPanel(root, name);
    GameObject* object = mover->gameObject();
    auto* backdrop = object->addComponent<engine::Image>();
    backdrop->setColor(palette::night);
    // The ad takes every tap: nothing behind it can be pressed while it plays.
    object->addComponent<engine::Button>();
    adHeader(object);
    return mover;
}

// The component goes on before the contents, because the skip button's listener binds to it and
// its fields receive the texts and the button.
void makeFakeAd(const MenuRoot& root) {
    GameObject* object = placeholderPanel(root, AdNetworkController::fakeEditorAdPanel)->gameObject();
    auto* fake = object->addComponent<FakeEditorAdPanel>();
    adScreen(object, {920, 1080});
    fake->placementText = widgets::bodyText(object, "Placement", "", Place::at({0, -490}, {920, 70}),
                                            widgets::kSmallSize, palette::stone);
    fake->countdownText = widgets::numberText(object, "Countdown", Place::at({0, -590}, {920, 100}),
                                              widgets::kHeadingSize, palette::gold);
    // The autotest bot's screen tasks list this object name, as they do CloseButton on the
    // interstitial and OkButton on the error panels. Rename them in both places, or the bot's
    // entries no longer match.
    widgets::ButtonParts skip =
        widgets::button(object, "SkipButton", "ad_placeholder_skip", widgets::ButtonColour::Red,
                        Place::corner({1, 0}, {60, 90}, {400, widgets::kButtonHeight}),
                        widgets::call(fake, &FakeEditorAdPanel::skipWasPressed, "skipWasPressed"));
    fake->skipButton = skip.object;
}

// With no countdown to show, the screen can be 100 taller than the other ad's; the placement line
// moves down from -490 to -560 to stay clear of it.
void makeFakeInterstitial(const MenuRoot& root) {
    GameObject* object =
        placeholderPanel(root, AdNetworkController::fakeEditorInterstitialPanel)->gameObject();
    auto* fake = object->addComponent<MenuFakeInterstitial>();
    adScreen(object, {920, 1180});
    fake->placementText = widgets::bodyText(object, "Placement", "", Place::at({0, -560}, {920, 70}),
                                            widgets::kSmallSize, palette::stone);
    widgets::button(object, "CloseButton", "ad_placeholder_close", widgets::ButtonColour::Gold,
                    Place::bottom(110, {560, widgets::kButtonHeight}),
                    widgets::call(fake, &MenuFakeInterstitial::wasPressed, "wasPressed"));
}

// Panel must derive from AdErrorPanelBase, the type through which the handle reaches it.
template <class Panel>
void makeErrorPanel(const MenuRoot& root, std::string_view name, const char* titleKey, const char* messageKey,
                    const char* icon) {
    // Built first so the close button and the dim can reach it.
    auto holder = std::make_shared<engine::Handle<AdErrorPanelBase>>();
    // The action shares the handle instead of holding a panel pointer, since titledPanel() needs
    // the click before the component exists. Copies of the action see the panel once the handle is
    // filled; while it is empty, a tap does nothing.
    widgets::Click dismiss{nullptr, "panelDidTap", [holder] {
                               if (AdErrorPanelBase* panel = holder->get()) panel->panelDidTap();
                           }};
    widgets::TitledPanel parts = widgets::titledPanel(root, std::string(name), titleKey, {900, 900}, dismiss);
    GameObject* object = parts.mover->gameObject();
    auto* panel = object->addComponent<Panel>();
    *holder = panel;
    // A tap anywhere dismisses it.
    auto* anywhere = object->addComponent<engine::Button>();
    // The component exists by now and can be named as the listener's target, whereas the click
    // passed to titledPanel() had to carry a null one.
    anywhere->onClick().addPersistentListener(panel, "panelDidTap", dismiss.action);
    widgets::picture(parts.body, "Icon", icon, Place::top(20, {150, 150}));
    widgets::bodyText(parts.body, "Message", messageKey, Place::top(190, {760, 260}));
    widgets::button(parts.body, "OkButton", "ad_error_ok", widgets::ButtonColour::Green,
                    Place::bottom(10, {420, widgets::kButtonHeight}), dismiss);
}

} // namespace

void build(const MenuRoot& root) {
    makeErrorPanel<AdUnavailableErrorPanel>(root, AdUnavailableErrorPanel::panelNameValue,
                                            "ad_unavailable_title", "ad_unavailable_error",
                                            "icons/icon_video");
    makeErrorPanel<AdSkippedErrorPanel>(root, AdSkippedErrorPanel::panelNameValue, "ad_skipped_title",
                                        "ad_skipped_error", "icons/icon_video");
    makeFakeInterstitial(root);
    makeFakeAd(root);
}

} // namespace adpanels
