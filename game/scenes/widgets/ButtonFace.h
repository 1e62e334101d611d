#pragma once
// The pressed look of a widget button: while the finger is down the face picture swaps to its
// "_pressed" twin (drawn 4 px lower) and the label and icon sink with it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Picture;
class RectTransform;
} // namespace engine

class ButtonFace : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> face;
    engine::Handle<engine::RectTransform> content;
    std::shared_ptr<engine::Picture> normalPicture;
    std::shared_ptr<engine::Picture> pressedPicture;
    // How far the content sinks, in canvas units.
    float sink = 8;

    bool showsPressed() const { return pressed_; }

    void update() override;
    void onDisable() override;

private:
    void show(bool pressed);

    bool pressed_ = false;
    engine::Vector2 restingPosition_{0, 0};
};
