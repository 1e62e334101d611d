/*
 * Builds the stock popups in code under the menu root's helper and returns pointers to them. The
 * small helpers at the top make boxes, texts and buttons; panel() makes the moving panel and its
 * group, and each make function adds the popup's component and wires its taps. The listeners hold
 * handles to their popups, so a tap that comes after a popup is destroyed does nothing. build runs
 * the make functions in drawing order and hooks up the confirmations last.
 */
#include "ui/popups/StockPopupsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Picture.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"
#include "ui/popups/AreYouSurePopup.h"
#include "ui/popups/FullScreenErrorPanel.h"
#include "ui/popups/FullScreenMessage.h"
#include "ui/popups/PleaseWaitPanel.h"
#include "ui/text/LocalisedOnMoveIn.h"
#include "ui/text/LocalizedUIDynamicText.h"
#include "ui/text/LocalizedUIText.h"

#include <string>

using engine::GameObject;
using engine::Vector2;

namespace stockpopups {

namespace {

const engine::Color kDim{0, 0, 0, 0.6f};
const engine::Color kCard{0.16f, 0.17f, 0.22f, 1};
const engine::Color kYes{0.25f, 0.62f, 0.35f, 1};
const engine::Color kNo{0.7f, 0.28f, 0.28f, 1};
const engine::Color kWarning{1, 0.8f, 0.3f, 1};

// A rectangle anchored at the parent's centre.
GameObject* box(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::create(name, parent);
    auto* rect = object->addComponent<engine::RectTransform>();
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(position);
    return object;
}

engine::Text* label(GameObject* object, int fontSize, engine::Color color = engine::Color::white) {
    auto* text = object->addComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->setColor(color);
    return text;
}

// A text filling the parent with a margin.
engine::Text* fillingText(GameObject* parent, const std::string& name, int fontSize, float margin) {
    GameObject* object = GameObject::create(name, parent);
    auto* rect = object->addComponent<engine::RectTransform>();
    rect->stretchToParent();
    // On a stretched rectangle the size delta is measured against the parent, so a margin of 80
    // gives -160 on each axis, which is 80 for each side.
    rect->setSizeDelta({-2 * margin, -2 * margin});
    return label(object, fontSize);
}

// The caption comes back through the reference because the caller needs both objects: the button
// for its listener and the text for its wording. The label's margin of 8 leaves it 364 by 134
// inside the 380 by 150 button.
engine::Button* button(GameObject* parent, const std::string& name, Vector2 position, engine::Color color,
                       engine::Text*& caption) {
    GameObject* object = box(parent, name, position, {380, 150});
    object->addComponent<engine::Image>()->setColor(color);
    auto* b = object->addComponent<engine::Button>();
    caption = fillingText(object, "Label", 52, 8);
    return b;
}

// Popups that carry a context slide: a slide out drops a context that arrived while the popup was
// up and was never delivered (a fade keeps it for the next fade in).
PanelMover* panel(const MenuRoot& root, const std::string& name, PanelTransitionType transition) {
    PanelLook look;
    look.name = name;
    look.backdrop = kDim;
    look.moveIn = transition;
    look.moveOut = transition;
    look.easeIn = 0.25f;
    look.easeOut = 0.25f;
    PanelMover* mover = panelbuilder::makePanel(root.helper->gameObject(), look);
    // The panel goes alone into a group of its own name. build relies on this naming when it looks
    // for an existing please-wait group.
    root.helper->addGroup(name, {mover});
    return mover;
}

// A tap anywhere on the panel's backdrop.
template <class T> void tapToDismiss(PanelMover* mover, T* target) {
    // Works for a target type that has panelDidTap(). The button goes on the mover's own object,
    // so the whole panel takes the tap and not just its text; whether the tap counts is left to
    // the target, as FullScreenMessage does with debounce.
    auto* tap = mover->gameObject()->addComponent<engine::Button>();
    engine::Handle<T> h(target);
    tap->onClick().addPersistentListener(target, "panelDidTap", [h] {
        if (T* t = h.get()) t->panelDidTap();
    });
}

AreYouSurePopup* makeAreYouSure(const MenuRoot& root) {
    PanelMover* mover = panel(root, std::string(AreYouSurePopup::panelName), PanelTransitionType::fromBottom);
    // The card is 820 high, so it reaches 410 above and below its centre. From the top, the
    // question covers 360 down to -20, the warning -25 to -135 and the buttons -215 to -365.
    // Sideways each button spans 20 to 400 from the middle, leaving a gap of 40 between them
    // inside the card's 450. Change one box's size or position and these gaps need checking again.
    GameObject* card = box(mover->gameObject(), "Card", {0, 0}, {900, 820});
    card->addComponent<engine::Image>()->setColor(kCard);
    auto* popup = mover->gameObject()->addComponent<AreYouSurePopup>();

    GameObject* question = box(card, "Question", {0, 170}, {820, 380});
    label(question, 56);
    // The popup fills the question from each context; switched off, it looks nothing up before.
    auto* dynamic = question->addComponent<LocalizedUIDynamicText>();
    dynamic->setEnabled(false);
    dynamic->key = "menu_label_quit_confirm";
    popup->content = dynamic;

    GameObject* warning = box(card, "Warning", {0, -80}, {820, 110});
    // The popup gets the area and its text separately: the area is the enclosing object, the text
    // the child that fills it with no margin.
    popup->warningArea = warning;
    popup->warningText = fillingText(warning, "WarningText", 40, 0);
    popup->warningText->setColor(kWarning);

    // button() fills these in through its reference parameter, so they are null only until the two
    // calls below.
    engine::Text* yesText = nullptr;
    engine::Text* noText = nullptr;
    engine::Button* yes = button(card, "YesButton", {-210, -290}, kYes, yesText);
    engine::Button* no = button(card, "NoButton", {210, -290}, kNo, noText);
    popup->yesButtonText = yesText;
    popup->noButtonText = noText;
    // Both listeners copy this handle rather than the raw pointer, and look the popup up again at
    // each press.
    engine::Handle<AreYouSurePopup> h(popup);
    yes->onClick().addPersistentListener(popup, "yesButtonWasPressed", [h] {
        if (AreYouSurePopup* p = h.get()) p->yesButtonWasPressed();
    });
    no->onClick().addPersistentListener(popup, "noButtonWasPressed", [h] {
        if (AreYouSurePopup* p = h.get()) p->noButtonWasPressed();
    });
    return popup;
}

FullScreenMessage* makeMessage(const MenuRoot& root) {
    PanelMover* mover =
        panel(root, std::string(FullScreenMessage::panelName), PanelTransitionType::fromBottom);
    auto* message = mover->gameObject()->addComponent<FullScreenMessage>();
    // The margin of 80 keeps the message off the panel's edges while the tap area still covers the
    // whole panel.
    message->content = fillingText(mover->gameObject(), "Message", 60, 80);
    tapToDismiss(mover, message);
    return message;
}

FullScreenErrorPanel* makeError(const MenuRoot& root) {
    PanelMover* mover =
        panel(root, std::string(FullScreenErrorPanel::panelName), PanelTransitionType::fromBottom);
    auto* error = mover->gameObject()->addComponent<FullScreenErrorPanel>();
    error->errorText = fillingText(mover->gameObject(), "ErrorText", 56, 80);
    tapToDismiss(mover, error);
    return error;
}

// A fading panel ends with its own graphic at full alpha, so the please-wait dim lies in its
// picture: a plain colour of alpha 0.6 would end opaque.
std::shared_ptr<engine::Picture> dimPicture() {
    // The picture is one flat colour, so 8 by 8 pixels are enough however far it is stretched.
    return engine::Picture::fromSvg(
        "please-wait dim", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                           "<rect width=\"8\" height=\"8\" fill=\"#000000\" fill-opacity=\"0.6\"/></svg>");
}

PanelMover* makePleaseWait(const MenuRoot& root) {
    // The only fading panel here. It carries no context, so it does not need the slide that drops
    // undelivered ones.
    PanelMover* mover = panel(root, std::string(PleaseWaitPanel::panelName), PanelTransitionType::fadeIn);
    if (auto* backdrop = mover->gameObject()->getComponent<engine::Image>()) {
        // White replaces the kDim tint set by panel(), so the dimming comes from the picture's 0.6
        // opacity alone and is not applied twice.
        backdrop->setColor(engine::Color::white);
        backdrop->picture = dimPicture();
    }
    GameObject* caption = box(mover->gameObject(), "Caption", {0, 0}, {900, 200});
    label(caption, 64);
    auto* captionText = caption->addComponent<LocalizedUIText>();
    captionText->setEnabled(false);
    captionText->key = "popup_please_wait";
    mover->gameObject()->addComponent<LocalisedOnMoveIn>();
    // Blocks taps to whatever lies beneath while it is up.
    mover->gameObject()->addComponent<engine::Button>();
    return mover;
}

} // namespace

StockPopups build(const MenuRoot& root) {
    StockPopups popups;
    // Without a helper there is nowhere to put the panels: the result holds four null pointers and
    // no confirmation is hooked up.
    if (root.helper == nullptr) return popups;
    // The order of these calls is the drawing order, so please-wait has to stay last to cover the
    // others. An existing scene panel is returned as it is, with none of the set-up in
    // makePleaseWait.
    popups.areYouSure = makeAreYouSure(root);
    popups.message = makeMessage(root);
    popups.error = makeError(root);
    // A scene that already has its own please-wait group keeps it: two would answer the name.
    if (std::shared_ptr<PanelGroup> existing = root.helper->groupWithName(PleaseWaitPanel::panelName);
        existing && !existing->panels.empty())
        popups.pleaseWait = existing->panels.front().get();
    else
        popups.pleaseWait = makePleaseWait(root);
    // Comes after makeAreYouSure, so the popup exists before questions are sent its way.
    AreYouSurePopup::answerConfirmations();
    return popups;
}

} // namespace stockpopups
