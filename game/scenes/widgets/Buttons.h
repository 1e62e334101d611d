#pragma once
// The game's buttons: wide labelled ones and round icon ones, with a face that sinks when pressed
// and the button sound on a click.
#include "game/scenes/widgets/Places.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Object;
class Text;
} // namespace engine

namespace widgets {

// A button picture is 100 px tall: an 88 px face and its 8 px lip, 4 px of air.
inline constexpr float kButtonHeight = 200;
inline constexpr float kIconButtonWidth = 192;
inline constexpr float kIconSize = 96;

// A button's action. The target keeps the call safe: once it is gone, the click does nothing.
struct Click {
    const engine::Object* target = nullptr;
    std::string name;
    std::function<void()> action;
};
template <class C> Click call(C* target, void (C::*method)(), std::string name) {
    return {target, std::move(name), [target, method] { (target->*method)(); }};
}

enum class ButtonColour { Green, Gold, Blue, Red, Purple };
struct ButtonParts {
    engine::GameObject* object = nullptr;
    engine::Button* button = nullptr;
    engine::Image* face = nullptr;
    engine::Text* label = nullptr; // none on icon buttons
    engine::Image* icon = nullptr; // none without an icon
};
// A wide button with a label (by key) and an optional icon left of it; at least kButtonHeight
// tall. Plays the button sound on a click.
ButtonParts button(engine::GameObject* parent, std::string name, std::string_view labelKey,
                   ButtonColour colour, const Place& where, Click onClick, std::string_view iconId = {});
// A round button with an icon only (close, settings, sound).
ButtonParts iconButton(engine::GameObject* parent, std::string name, std::string_view iconId,
                       ButtonColour colour, const Place& where, Click onClick);

} // namespace widgets
