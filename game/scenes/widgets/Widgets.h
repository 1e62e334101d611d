#pragma once
// The shared pieces every screen is built from, so all screens look and behave alike: rounded
// nine-slice panels, buttons with a face that sinks when pressed, title and body texts in the
// game's two faces, coin and icon counters, rows, columns and scrolling lists, the modal dim, and
// a popup panel with a ribbon title and a close button.
//
// Units are canvas units: the UI canvas is 1080 x 1920, two units per pixel of a 540 x 960
// window. Picture ids are paths below data/art without ".svg" ("ui/button_green",
// "icons/icon_coin"); a missing file draws nothing and logs its path.
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/core/ui/TextAnchor.h"
#include "game/scenes/widgets/Palette.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class Object;
class Picture;
class RectTransform;
class Text;
} // namespace engine
struct MenuRoot;
class HorizontalScrollSnap;
class PanelMover;

namespace widgets {

inline constexpr float kUnitsPerPixel = 2;
// A button picture is 100 px tall: an 88 px face and its 8 px lip, 4 px of air.
inline constexpr float kButtonHeight = 200;
inline constexpr float kIconButtonWidth = 192;
inline constexpr float kIconSize = 96;

// Text sizes in canvas units.
inline constexpr int kTitleSize = 76;
inline constexpr int kHeadingSize = 58;
inline constexpr int kButtonLabelSize = 54;
inline constexpr int kNumberSize = 50;
inline constexpr int kBodySize = 42;
inline constexpr int kSmallSize = 34;

// Where a widget sits in its parent.
struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};

    // Centred on the parent's centre, moved by `position`.
    static Place at(engine::Vector2 position, engine::Vector2 size);
    // Its top edge `fromTop` below the parent's top edge, centred across.
    static Place top(float fromTop, engine::Vector2 size, float x = 0);
    // Its bottom edge `fromBottom` above the parent's bottom edge, centred across.
    static Place bottom(float fromBottom, engine::Vector2 size, float x = 0);
    // A corner: anchor (0 or 1, 0 or 1), the widget's own matching corner `inset` inside.
    static Place corner(engine::Vector2 anchor, engine::Vector2 inset, engine::Vector2 size);
    // Filling the parent, `margin` inside every edge.
    static Place fill(float margin = 0);
    // Full width (minus `margin` each side), `height` tall, its top `fromTop` below the top.
    static Place band(float fromTop, float height, float margin = 0);
    // Sized by the layout group of the parent (rows, columns, lists).
    static Place inLayout(engine::Vector2 size);
};

// A button's action. The target keeps the call safe: once it is gone, the click does nothing.
struct Click {
    const engine::Object* target = nullptr;
    std::string name;
    std::function<void()> action;
};
template <class C> Click call(C* target, void (C::*method)(), std::string name) {
    return {target, std::move(name), [target, method] { (target->*method)(); }};
}

std::shared_ptr<engine::Picture> art(std::string_view id);

// An empty rectangle.
engine::GameObject* box(engine::GameObject* parent, std::string name, const Place& place);
engine::RectTransform* place(engine::GameObject* object, const Place& where);
// A picture at its place; `preserveAspect` keeps it unstretched inside the rectangle.
engine::Image* picture(engine::GameObject* parent, std::string name, std::string_view artId,
                       const Place& where, bool preserveAspect = true);

enum class PanelStyle { Main, Card, Dark, Header };
// Gives the object a rounded panel background of that style.
engine::Image* panelBackground(engine::GameObject* object, PanelStyle style);
engine::GameObject* panel(engine::GameObject* parent, std::string name, const Place& where,
                          PanelStyle style = PanelStyle::Main);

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

// Children laid out side by side or one under another; give them Place::inLayout sizes.
engine::GameObject* row(engine::GameObject* parent, std::string name, const Place& where, float spacing = 24,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::GameObject* column(engine::GameObject* parent, std::string name, const Place& where,
                           float spacing = 24,
                           engine::TextAnchor alignment = engine::TextAnchor::UpperCenter);
// A vertically scrolling list clipped to its place; add rows to `content`.
struct ListParts {
    engine::GameObject* view = nullptr;
    engine::GameObject* content = nullptr;
};
ListParts scrollList(engine::GameObject* parent, std::string name, const Place& where, float spacing = 24);

// A carousel of square pages, centred in its parent, a page wide (the carousel sizes its pages by
// its own width); the parent clips the neighbours that peek in beside it. Put the pages under
// `row` (each with a LayoutElement giving its width). Drags start on the view, or anywhere in
// `catchSize` round its centre when that is given.
struct CarouselParts {
    engine::GameObject* view = nullptr;
    engine::GameObject* row = nullptr;
    HorizontalScrollSnap* snap = nullptr;
};
CarouselParts carousel(engine::GameObject* parent, std::string name, float pageSide, float spacing,
                       engine::Vector2 catchSize = {0, 0});

// Keeps a component switched off until its panel first moves in (for components that ask booted
// services as soon as they are enabled).
void enableOnArrival(engine::Component* component);

// The night dim behind a modal panel. It takes taps, so nothing behind it can be pressed.
engine::Image* modalDim(engine::GameObject* parent);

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
