#pragma once
// Base of every drawn UI element. Its colour multiplies what it draws; a second, transient
// tint (cross-fades, button states) multiplies on top without changing the colour itself.
// Graphics draw in hierarchy order (parents before children, earlier siblings first).

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/render/DrawContext.h"
#include "engine/core/render/Material.h"
#include "engine/core/ui/LayoutElementSource.h"

#include <memory>

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public LayoutElementSource {
public:
    Graphic() { setKind(ComponentKind::Graphic); }
    LayoutElementSource* asLayoutSource() override { return this; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget = true;
    // nullptr: the default material; Material::greyedMaterial() draws in greys.
    std::shared_ptr<Material> material;

    // The tint on top of the colour, and fading it over time (duration 0: at once). A fade is
    // worked out from the clock when asked, so graphics take no part in the frame's updates.
    Color tint() const;
    void crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = false);
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // Draws into the context (already positioned for the graphic's canvas).
    virtual void drawGraphic(DrawContext& context) = 0;
    // Whether a world point on the canvas hits this graphic; its rectangle by default.
    virtual bool raycastHit(const Vector3& worldPoint) const;

protected:
    // Colour times tint times the context's group alpha.
    Color finalColor(const DrawContext& context) const;
    DrawStyle baseStyle(const DrawContext& context) const;

private:
    Color color_ = Color::white;
    Color tint_ = Color::white;
    Color tweenFrom_ = Color::white;
    Color tweenTo_ = Color::white;
    double tweenStart_ = 0;
    float tweenDuration_ = 0;
    bool tweenUnscaled_ = true;
    bool tweening_ = false;
};

} // namespace engine
