#pragma once
// Panels registered as UI groups of the menu: full screens and titled popups, and the switch that
// waits for a panel's first arrival.
#include "engine/core/Vector.h"
#include "game/scenes/widgets/Buttons.h"

#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
class Text;
} // namespace engine
struct MenuRoot;
class PanelMover;

namespace widgets {

// Keeps a component switched off until its panel first moves in (for components that ask booted
// services as soon as they are enabled).
void enableOnArrival(engine::Component* component);

// A modal popup: the dim, a centred card of `cardSize`, the title on a ribbon across its top and
// a round close button on its top right corner. Registered as the UI group of its name. The
// close button runs `onClose`, or hides the panel when none is given.
struct TitledPanel {
    PanelMover* mover = nullptr;
    engine::GameObject* card = nullptr;
    engine::Text* title = nullptr;
    ButtonParts close;
    // The card's inside below the ribbon, with margins: put the content here.
    engine::GameObject* body = nullptr;
};
TitledPanel titledPanel(const MenuRoot& root, std::string name, std::string_view titleKey,
                        engine::Vector2 cardSize, Click onClose = {});

// A full-screen panel (a screen, not a popup), registered as the UI group of its name.
PanelMover* screenPanel(const MenuRoot& root, std::string name);

} // namespace widgets
