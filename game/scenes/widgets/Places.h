#pragma once
// Where a widget sits in its parent, and the plain pieces placed there: empty boxes and pictures.
//
// Units are canvas units: the UI canvas is 1080 x 1920, two units per pixel of a 540 x 960
// window. Picture ids are paths below data/art without ".svg" ("ui/button_green",
// "icons/icon_coin"); a missing file draws nothing and logs its path.
#include "engine/core/Vector.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Picture;
class RectTransform;
} // namespace engine

namespace widgets {

inline constexpr float kUnitsPerPixel = 2;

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

std::shared_ptr<engine::Picture> art(std::string_view id);

// An empty rectangle.
engine::GameObject* box(engine::GameObject* parent, std::string name, const Place& place);
engine::RectTransform* place(engine::GameObject* object, const Place& where);
// A picture at its place; `preserveAspect` keeps it unstretched inside the rectangle.
engine::Image* picture(engine::GameObject* parent, std::string name, std::string_view artId,
                       const Place& where, bool preserveAspect = true);

} // namespace widgets
