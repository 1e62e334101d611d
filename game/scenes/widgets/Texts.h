#pragma once
// The game's texts: titles, numbers and button labels in the bold face, body text in the plain
// one, each following the player's language.
#include "engine/core/Color.h"
#include "engine/core/ui/TextAnchor.h"
#include "game/scenes/widgets/Palette.h"
#include "game/scenes/widgets/Places.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace widgets {

// Text sizes in canvas units.
inline constexpr int kTitleSize = 76;
inline constexpr int kHeadingSize = 58;
inline constexpr int kButtonLabelSize = 54;
inline constexpr int kNumberSize = 50;
inline constexpr int kBodySize = 42;
inline constexpr int kSmallSize = 34;

// Titles, numbers and button labels are League Spartan (the bold style of the interface font);
// body text is Quicksand. A text with a key shows that key's text in the player's language and
// follows language changes; an empty key leaves the text to code.
engine::Text* titleText(engine::GameObject* parent, std::string name, std::string_view key,
                        const Place& where, int size = kTitleSize, engine::Color colour = palette::textDark);
engine::Text* bodyText(engine::GameObject* parent, std::string name, std::string_view key, const Place& where,
                       int size = kBodySize, engine::Color colour = palette::textDark,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Text* numberText(engine::GameObject* parent, std::string name, const Place& where,
                         int size = kNumberSize, engine::Color colour = palette::textDark,
                         engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// Points a text at a localisation key (and keeps following the language).
void localise(engine::Text* text, std::string_view key);

} // namespace widgets
