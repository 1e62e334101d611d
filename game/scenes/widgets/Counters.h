#pragma once
// Numbers shown with an icon on a pill (coins, potions, keys) and the gold progress bar.
#include "game/scenes/widgets/Panels.h"
#include "game/scenes/widgets/Places.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace widgets {

struct CounterParts {
    engine::GameObject* object = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* number = nullptr;
};
// A dark pill with an icon and a number (potions, keys); code sets the number.
CounterParts iconCounter(engine::GameObject* parent, std::string name, std::string_view iconId,
                         const Place& where, PanelStyle style = PanelStyle::Dark);
// The player's coins, live: follows every change of the balance.
CounterParts coinCounter(engine::GameObject* parent, const Place& where, PanelStyle style = PanelStyle::Dark);

// A gold progress bar on a pale groove, for bars on light cards (the fight's bars sit on dark
// frames of their own). `fill` spans the groove's inside; code moves its right anchor from 0
// (empty) to 1 (full), or gives it to a Slider.
struct BarParts {
    engine::GameObject* object = nullptr;
    engine::RectTransform* fill = nullptr;
};
BarParts progressBar(engine::GameObject* parent, std::string name, const Place& where);

} // namespace widgets
