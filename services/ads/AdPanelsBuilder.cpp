/*
 * Builds four ad panels under the menu root: two error panels and two placeholder ads. Small
 * helpers make the parts (boxes, pictures, texts, buttons), panel() makes the fading frame and
 * registers it, and the make functions put them together and wire the buttons to the panel's own
 * component. Nothing is shown from here: the panels are built in advance and are later shown by
 * name. The texts that change per showing are left blank and handed to the panel component, which
 * fills them in.
 */
#include "services/ads/AdPanelsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "services/ads/AdErrorPanels.h"
#include "services/ads/AdNetworkController.h"
#include "services/ads/FakeAdPanels.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"
#include "ui/text/LocalisedOnMoveIn.h"
#include "ui/text/LocalizedUIText.h"

#include <string>

using engine::GameObject;
using engine::Vector2;

namespace adpanels {

namespace {

// Channels run from 0 to 1, so the byte values are divided by 255.f: 0x1b is 27, and 27 / 255 is
// about 0.106. The float divisor matters, as whole-number division would turn these channels into
// 0. kDim is kNight at 0.8 opacity, so the game stays faintly visible behind an error panel.
const engine::Color kNight{0x1b / 255.f, 0x10 / 255.f, 0x30 / 255.f, 1};
const engine::Color kDim{0x1b / 255.f, 0x10 / 255.f, 0x30 / 255.f, 0.8f};
const engine::Color kSky{0x5c / 255.f, 0x94 / 255.f, 0xd1 / 255.f, 1};
const engine::Color kGold{1, 0xd3 / 255.f, 0x4d / 255.f, 1};
const engine::Color kDanger{0xe8 / 255.f, 0x50 / 255.f, 0x5b / 255.f, 1};
const engine::Color kCard{0x2b / 255.f, 0x1d / 255.f, 0x3a / 255.f, 1};
const engine::Color kTextLight{1, 0xf8 / 255.f, 0xe7 / 255.f, 1};
const engine::Color kTextDark{0x2b / 255.f, 0x1d / 255.f, 0x3a / 255.f, 1};

GameObject* box(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::create(name, parent);
    auto* rect = object->addComponent<engine::RectTransform>();
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(position);
    return object;
}

engine::Image* fill(GameObject* object, engine::Color color) {
    auto* image = object->addComponent<engine::Image>();
    image->setColor(color);
    // Pictures made here take no taps, so a tap on one is left to the button of the panel behind
    // it.
    image->raycastTarget = false;
    return image;
}

engine::Text* text(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, int fontSize,
                   engine::Color color, engine::FontStyle style = engine::FontStyle::Normal) {
    GameObject* object = box(parent, name, position, size);
    auto* t = object->addComponent<engine::Text>();
    t->fontSize = fontSize;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->fontStyle = style;
    t->setColor(color);
    // As with fill(), the text must not catch taps meant for the button it lies on.
    t->raycastTarget = false;
    return t;
}

// A text of a localisation key, looked up as the panel arrives (the panels are built before the
// language has loaded).
engine::Text* localised(GameObject* parent, const std::string& name, const std::string& key, Vector2 position,
                        Vector2 size, int fontSize, engine::Color color,
                        engine::FontStyle style = engine::FontStyle::Normal) {
    engine::Text* t = text(parent, name, position, size, fontSize, color, style);
    auto* lookup = t->gameObject()->addComponent<LocalizedUIText>();
    lookup->key = key;
    lookup->myText = t;
    // The lookup starts disabled and waits for the panel's arrival, which panel() arranges with
    // LocalisedOnMoveIn. A panel made without that component would have no such trigger for its
    // texts.
    lookup->setEnabled(false);
    return t;
}

// The listener holds a handle instead of the bare pointer, so a press after the target has gone
// does nothing. T is deduced from both target and action and must come out the same: for a method
// inherited from a base class, cast the target to that base first, as makeErrorPanel does. The
// method name is passed as text, so renaming the method means changing the string too.
template <class T> void onClick(engine::Button* button, T* target, const char* method, void (T::*action)()) {
    engine::Handle<T> handle(target);
    button->onClick().addPersistentListener(target, method, [handle, action] {
        if (T* t = handle.get()) (t->*action)();
    });
}

engine::Button* button(GameObject* parent, const std::string& name, const std::string& labelKey,
                       Vector2 position, Vector2 size, engine::Color color, engine::Color labelColor) {
    GameObject* object = box(parent, name, position, size);
    // The image is added directly and not with fill(), which would turn off its raycastTarget and
    // with it the surface that is pressed.
    object->addComponent<engine::Image>()->setColor(color);
    auto* b = object->addComponent<engine::Button>();
    localised(object, "Label", labelKey, {0, 0}, size, 56, labelColor, engine::FontStyle::Bold);
    return b;
}

// Needs a root with a helper, which build() checks before any panel is made.
PanelMover* panel(const MenuRoot& root, std::string_view name, engine::Color backdrop) {
    PanelLook look;
    look.name = std::string(name);
    look.backdrop = backdrop;
    look.moveIn = PanelTransitionType::fadeIn;
    look.moveOut = PanelTransitionType::fadeIn;
    look.easeIn = 0.2f;
    look.easeOut = 0.2f;
    PanelMover* mover = panelbuilder::makePanel(root.helper->gameObject(), look);
    mover->gameObject()->addComponent<LocalisedOnMoveIn>();
    // The group has the panel's own name and holds this one mover. For the placeholders it is the
    // same constant that FakeAdPanelsScreen passes to showPanel and hidePanel, so the names must
    // stay in step.
    root.helper->addGroup(look.name, {mover});
    return mover;
}

// The "AD" badge and the word advertisement above the placeholder.
void adHeader(GameObject* panel) {
    // Badge and title share the height 800. Their centres are 460 apart and their half widths add
    // up to 60 + 350 = 410, which leaves a gap of 50 between them.
    GameObject* badge = box(panel, "Badge", {-400, 800}, {120, 72});
    fill(badge, kGold);
    text(badge, "BadgeText", {0, 0}, {120, 72}, 44, kTextDark, engine::FontStyle::Bold)->setText("AD");
    localised(panel, "Title", "ad_placeholder_title", {60, 800}, {700, 90}, 52, kTextLight);
}

// The placeholder's picture: a screen with a play mark and a line of made-up advertising.
void adScreen(GameObject* panel, Vector2 size) {
    GameObject* screen = box(panel, "Screen", {0, 120}, size);
    fill(screen, kSky);
    GameObject* play = box(screen, "Play", {0, 120}, {260, 260});
    fill(play, kGold);
    text(play, "PlayMark", {10, 0}, {260, 260}, 150, kTextDark, engine::FontStyle::Bold)->setText("\u25B6");
    // The headline is 80 narrower than the screen: on a screen 900 wide it gets 820, a margin of
    // 40 on both sides.
    localised(screen, "Headline", "ad_placeholder_headline", {0, -150}, {size.x - 80, 200}, 64, kTextLight,
              engine::FontStyle::Bold);
}

void makeFakeAd(const MenuRoot& root) {
    PanelMover* mover = panel(root, AdNetworkController::fakeEditorAdPanel, kNight);
    GameObject* object = mover->gameObject();
    // Taps on the placeholder go nowhere else.
    object->addComponent<engine::Button>();
    auto* fake = object->addComponent<FakeEditorAdPanel>();
    adHeader(object);
    adScreen(object, {900, 1100});
    // The component keeps these two texts and writes them when the panel moves in; the countdown
    // is also rewritten while the ad runs.
    fake->placementText = text(object, "Placement", {0, -500}, {900, 60}, 36, kSky);
    fake->countdownText = text(object, "Countdown", {0, -620}, {900, 90}, 60, kGold, engine::FontStyle::Bold);
    engine::Button* skip =
        button(object, "SkipButton", "ad_placeholder_skip", {300, -800}, {340, 130}, kCard, kTextLight);
    onClick(skip, fake, "skipWasPressed", &FakeEditorAdPanel::skipWasPressed);
    // The whole object is stored, not just its Button, because the panel hides the skip button
    // completely when a showing has nothing to call on skip.
    fake->skipButton = skip->gameObject();
}

void makeFakeInterstitial(const MenuRoot& root) {
    PanelMover* mover = panel(root, AdNetworkController::fakeEditorInterstitialPanel, kNight);
    GameObject* object = mover->gameObject();
    object->addComponent<engine::Button>();
    auto* fake = object->addComponent<MenuFakeInterstitial>();
    adHeader(object);
    adScreen(object, {900, 1200});
    // The screen is 1200 high here against 1100 on the video placeholder, so its lower edge lies
    // at 120 - 600 = -480. The placement text, 60 high, therefore sits at -560 with its top at
    // -530; at the video's -500 it would overlap the screen.
    fake->placementText = text(object, "Placement", {0, -560}, {900, 60}, 36, kSky);
    engine::Button* close =
        button(object, "CloseButton", "ad_placeholder_close", {0, -780}, {420, 140}, kGold, kTextDark);
    onClick(close, fake, "wasPressed", &MenuFakeInterstitial::wasPressed);
}

// Panel must derive from AdErrorPanelBase, whose panelDidTap handles the tap for both error
// panels. The two differ in component type, name and message key.
template <class Panel>
void makeErrorPanel(const MenuRoot& root, std::string_view name, const char* messageKey) {
    PanelMover* mover = panel(root, name, kDim);
    GameObject* object = mover->gameObject();
    auto* errorPanel = object->addComponent<Panel>();
    // A tap anywhere dismisses it.
    onClick(object->addComponent<engine::Button>(), static_cast<AdErrorPanelBase*>(errorPanel), "panelDidTap",
            &AdErrorPanelBase::panelDidTap);
    GameObject* card = box(object, "Card", {0, 0}, {900, 640});
    fill(card, kCard);
    // The card reaches 320 above its centre, and the stripe covers 260 to 320, so it lies flush
    // with the card's top edge.
    GameObject* stripe = box(card, "Stripe", {0, 290}, {900, 60});
    fill(stripe, kDanger);
    localised(card, "Message", messageKey, {0, 40}, {780, 380}, 56, kTextLight);
    localised(card, "TapToContinue", "ad_error_tap_to_continue", {0, -230}, {780, 80}, 40, kGold);
}

} // namespace

void build(const MenuRoot& root) {
    // Without a helper there is nothing to attach panels to, so none are made.
    if (root.helper == nullptr) return;
    makeErrorPanel<AdUnavailableErrorPanel>(root, AdUnavailableErrorPanel::panelNameValue,
                                            "ad_unavailable_error");
    makeErrorPanel<AdSkippedErrorPanel>(root, AdSkippedErrorPanel::panelNameValue, "ad_skipped_error");
    makeFakeInterstitial(root);
    makeFakeAd(root);
}

} // namespace adpanels
