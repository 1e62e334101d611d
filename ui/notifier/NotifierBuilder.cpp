/*
 * Builds the popup notifier's objects in code: a panel that slides in from the top with a tappable
 * strip, an icon and two labels, and separately the controller. The builder creates the layout and
 * hands the icon and labels to PopupNotifierPanel without giving them content. The panel carries
 * PopupNotifierController's notifierPanelName, which lets the two be matched by name.
 */
#include "ui/notifier/NotifierBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "ui/notifier/PopupNotifierController.h"
#include "ui/notifier/PopupNotifierPanel.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelMover.h"

#include <utility>

using engine::GameObject;

namespace notifierbuilder {

PanelMover* makePopupNotifierPanel(GameObject* panels, NotifierLook look) {
    PanelLook panelLook;
    panelLook.name = std::string(PopupNotifierController::notifierPanelName);
    panelLook.moveIn = PanelTransitionType::fromTop;
    panelLook.moveOut = PanelTransitionType::fromTop;
    PanelMover* mover = panelbuilder::makePanel(panels, panelLook);
    GameObject* object = mover->gameObject();
    auto* display = object->addComponent<PopupNotifierPanel>();

    // The strip alone takes taps; the rest of the screen stays usable under the panel.
    GameObject* strip = GameObject::create("NoteStrip", object);
    auto* stripRect = strip->addComponent<engine::RectTransform>();
    // Anchored along the parent's top edge with the pivot at the top: full width, and look.height
    // tall downwards.
    stripRect->setAnchors({0, 1}, {1, 1});
    stripRect->setPivot({0.5f, 1});
    stripRect->setSizeDelta({0, look.height});
    stripRect->setAnchoredPosition({0, 0});
    strip->addComponent<engine::Image>()->setColor(look.backdrop);
    auto* button = strip->addComponent<engine::Button>();
    // The listener holds a handle instead of the raw pointer, so a tap after the panel is gone
    // finds null and does nothing.
    engine::Handle<PopupNotifierPanel> target(display);
    button->onClick().addPersistentListener(display, "noteWasPressed", [target] {
        if (PopupNotifierPanel* p = target.get()) p->noteWasPressed();
    });

    GameObject* icon = GameObject::create("FloorIcon", strip);
    auto* iconRect = icon->addComponent<engine::RectTransform>();
    iconRect->setAnchors({0, 0.5f}, {0, 0.5f});
    iconRect->setPivot({0, 0.5f});
    // A square inset by 30 on each side: with a height of 200 it is 140 wide and spans 30 to 170
    // from the left, clear of the labels, which start at 200.
    iconRect->setSizeDelta({look.height - 60, look.height - 60});
    iconRect->setAnchoredPosition({30, 0});
    auto* iconImage = icon->addComponent<engine::Image>();
    iconImage->raycastTarget = false;
    iconImage->preserveAspect = true;
    display->floorIcon = iconImage;

    // Makes a text between two fractions of the strip's height, starting one strip height from the
    // left and ending 30 before the right edge. It ignores raycasts, leaving the strip's image as
    // the tap target.
    auto label = [&](const char* labelName, float top, float bottom, int fontSize) {
        GameObject* o = GameObject::create(labelName, strip);
        auto* rect = o->addComponent<engine::RectTransform>();
        rect->setAnchors({0, bottom}, {1, top});
        rect->setOffsetMin({look.height, 0});
        rect->setOffsetMax({-30, 0});
        auto* text = o->addComponent<engine::Text>();
        text->fontSize = fontSize;
        text->alignment = engine::TextAnchor::MiddleLeft;
        text->setColor(look.textColor);
        text->raycastTarget = false;
        return text;
    };
    // At a strip height of 200, the sign gets the top 80 units and the speech bubble the next 110,
    // leaving 10 free at the bottom.
    display->sign = label("Sign", 1.0f, 0.6f, look.titleFontSize);
    display->speechBubble = label("SpeechBubble", 0.6f, 0.05f, look.bodyFontSize);
    return mover;
}

PopupNotifierController* makePopupNotifierController(GameObject* parent, std::string toolTipTemplate) {
    GameObject* object = GameObject::create("PopupNotifierController", parent);
    auto* controller = object->addComponent<PopupNotifierController>();
    controller->toolTipTemplate = std::move(toolTipTemplate);
    return controller;
}

} // namespace notifierbuilder
