/*
 * Assembles whole menu panels under the menu root's helper. Both kinds start from the same mover,
 * set up with its transition and timings, and end by being registered as a group under their name.
 * Between those steps a titled panel gets its dim, card, ribbon, close button and body. A separate
 * function holds a component back until the panel around it arrives.
 */
#include "game/scenes/widgets/ScreenPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "game/scenes/widgets/EnableOnMoveIn.h"
#include "game/scenes/widgets/Palette.h"
#include "game/scenes/widgets/Panels.h"
#include "game/scenes/widgets/Texts.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"
#include "ui/text/LocalisedOnMoveIn.h"

#include <algorithm>

using engine::GameObject;
using engine::Vector2;

namespace widgets {

// Call it once the component sits below its panel, because the panel is looked up through the
// parents. With no PanelMover above, the component stays as it was. Components of one panel share
// a single EnableOnMoveIn.
void enableOnArrival(engine::Component* component) {
    PanelMover* panel = component->getComponentInParent<PanelMover>();
    if (!panel) return;
    auto* enabler = panel->getComponent<EnableOnMoveIn>();
    if (!enabler) enabler = panel->gameObject()->addComponent<EnableOnMoveIn>();
    component->setEnabled(false);
    enabler->components.emplace_back(component);
}

namespace {

// A panel of the menu that comes and goes by `transition` and fills its texts as it moves in.
PanelMover* menuPanel(const MenuRoot& root, const std::string& name, PanelTransitionType transition) {
    PanelLook look;
    look.name = name;
    look.moveIn = transition;
    look.moveOut = transition;
    look.easeIn = 0.3f;
    look.easeOut = 0.25f;
    PanelMover* mover = panelbuilder::makePanel(root.helper->gameObject(), look);
    mover->gameObject()->addComponent<LocalisedOnMoveIn>();
    return mover;
}

} // namespace

PanelMover* screenPanel(const MenuRoot& root, std::string name) {
    PanelMover* mover = menuPanel(root, name, PanelTransitionType::fadeIn);
    // The name is moved away here, so this has to come after menuPanel() has read it.
    root.helper->addGroup(std::move(name), {mover});
    return mover;
}

TitledPanel titledPanel(const MenuRoot& root, std::string name, std::string_view titleKey, Vector2 cardSize,
                        Click onClose) {
    TitledPanel parts;
    parts.mover = menuPanel(root, name, PanelTransitionType::fromBottom);
    GameObject* object = parts.mover->gameObject();
    modalDim(object);
    parts.card = panel(object, "Card", Place::at({0, -20}, cardSize));

    GameObject* ribbon = panel(parts.card, "Ribbon",
                               Place::top(-70, {std::min(cardSize.x - 80, 860.0f), 192}), PanelStyle::Header);
    ribbon->getComponent<engine::Image>()->raycastTarget = false;
    // Insets the title by 80 units left and right and 20 above and below, then raises it by 8,
    // leaving 12 above and 28 below.
    Place titlePlace = Place::fill();
    titlePlace.size = {-160, -40};
    titlePlace.position = {0, 8};
    parts.title = titleText(ribbon, "Title", titleKey, titlePlace, kHeadingSize, palette::textLight);

    // Only a missing action brings in the default; a Click that has one is used as given.
    if (!onClose.action) {
        engine::Handle<PanelMover> mover(parts.mover);
        const std::string panelName = name;
        onClose = {parts.mover, "closeButtonWasPressed", [mover, panelName] {
                       if (mover.get())
                           if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName);
                   }};
    }
    parts.close =
        iconButton(parts.card, "CloseButton", "icons/icon_close", ButtonColour::Red,
                   Place::corner({1, 1}, {-36, -44}, {kIconButtonWidth * 0.8f, kButtonHeight * 0.8f}),
                   std::move(onClose));
    parts.body = box(parts.card, "Body", Place::fill(48));
    auto* bodyRect = parts.body->getComponent<engine::RectTransform>();
    // Moves just the top right corner: the top margin grows from 48 to 150 while the other three
    // stay at 48.
    bodyRect->setOffsetMax({-48, -150});
    root.helper->addGroup(std::move(name), {parts.mover});
    return parts;
}

} // namespace widgets
