#pragma once
// Tints the vector images under three layer roots (foreground, midground, background). The tint
// keeps the colour's hue and brightness at a fifth of its saturation, so scenery stays pale;
// pictures whose asset name contains "window" get a fixed translucent white instead.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class SVGColorSetter : public engine::Component {
public:
    static constexpr float kWindowAlpha = 125.0f / 255.0f;

    engine::Color mainColor = engine::Color::white;
    bool useMainColor = true;
    engine::Handle<engine::Transform> foreGround;
    engine::Color foreGroundColor = engine::Color::white;
    engine::Handle<engine::Transform> midGround;
    engine::Color midGroundColor = engine::Color::white;
    engine::Handle<engine::Transform> backGround;
    engine::Color backGroundColor = engine::Color::white;

    void SetAllColors();
    // Tints every active vector image in t's subtree (t included); nothing without t.
    void SetColors(engine::Transform* t, engine::Color c);
    void PushDownColors();
    void CopyMainColorToAllColors();
};
