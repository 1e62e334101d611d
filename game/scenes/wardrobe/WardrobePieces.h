#pragma once
// Pieces the wardrobe and the prize machine share: the gold level bar with its "+level" text,
// and the titled full-height card both screens sit on (the shared close button closes them).

#include "engine/core/Vector.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine
struct MenuRoot;
class PanelMover;

namespace wardrobepieces {

struct LevelBar {
    engine::GameObject* object = nullptr; // the slider's object: hiding it hides the text too
    engine::Slider* slider = nullptr;
    engine::Text* level = nullptr;
};
// A gold progress bar, `size` in canvas units, its level text at its right end.
LevelBar levelBar(engine::GameObject* parent, std::string name, engine::Vector2 position,
                  engine::Vector2 size, int textSize);

struct Screen {
    PanelMover* mover = nullptr;
    engine::GameObject* card = nullptr;
    engine::GameObject* body = nullptr;
};
// A full-height card with its title on a ribbon, registered as the UI group `name`; the shared
// close button shows over its top right corner while it does.
Screen titledScreen(const MenuRoot& root, std::string name, std::string_view titleKey);

} // namespace wardrobepieces
