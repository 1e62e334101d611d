/*
 * Recolours the pictures under three layer roots, with one shared colour or one per layer. Both
 * public ways of applying the stored colours end in SetColors, and changing a field shows nothing
 * until one of them runs.
 */
#include "ui/vector/SVGColorSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/render/Picture.h"
#include "engine/core/ui/Image.h"
#include "ui/vector/HSBColor.h"

void SVGColorSetter::SetColors(engine::Transform* t, engine::Color c) {
    if (t == nullptr || t->gameObject() == nullptr) return;
    HSBColor hsb(c);
    // Pure red (1, 0, 0) becomes (1, 0.8, 0.8).
    hsb.s *= 0.2f;
    engine::Color tint = hsb.ToColor();
    // The tint is opaque whatever alpha the layer colour has.
    tint.a = 1;
    const engine::Color window{1, 1, 1, kWindowAlpha};
    for (engine::Image* image : t->gameObject()->getComponentsInChildren<engine::Image>()) {
        // Plain rectangles and sprites are not scenery pictures.
        if (!image->picture) continue;
        const bool isWindow = image->picture->name().find("window") != std::string::npos;
        image->setColor(isWindow ? window : tint);
    }
}

void SVGColorSetter::SetAllColors() {
    if (useMainColor) {
        SetColors(foreGround.get(), mainColor);
        SetColors(midGround.get(), mainColor);
        SetColors(backGround.get(), mainColor);
    } else {
        SetColors(foreGround.get(), foreGroundColor);
        SetColors(midGround.get(), midGroundColor);
        SetColors(backGround.get(), backGroundColor);
    }
}

void SVGColorSetter::PushDownColors() {
    // Without a foreground root nothing is tinted, even if the other two roots are set.
    if (foreGround.get() != nullptr) SetAllColors();
}

// Changes the stored colours only; SetAllColors uses them once useMainColor is off.
void SVGColorSetter::CopyMainColorToAllColors() {
    foreGroundColor = mainColor;
    midGroundColor = mainColor;
    backGroundColor = mainColor;
}
