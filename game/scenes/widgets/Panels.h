#pragma once
// Rounded nine-slice panel backgrounds in the game's four styles, and the night dim behind a
// modal panel.
#include "game/scenes/widgets/Places.h"

#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace widgets {

enum class PanelStyle { Main, Card, Dark, Header };
// Gives the object a rounded panel background of that style.
engine::Image* panelBackground(engine::GameObject* object, PanelStyle style);
engine::GameObject* panel(engine::GameObject* parent, std::string name, const Place& where,
                          PanelStyle style = PanelStyle::Main);

// The night dim behind a modal panel. It takes taps, so nothing behind it can be pressed.
engine::Image* modalDim(engine::GameObject* parent);

} // namespace widgets
