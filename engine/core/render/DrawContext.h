#pragma once
// What a component needs to draw itself in one pass: the renderer, where world (or canvas)
// positions land in target pixels, the alpha of enclosing canvas groups and the mask rectangle.

#include "engine/core/Vector.h"
#include "engine/core/render/RectInt.h"
#include "engine/core/render/Renderer.h"

#include <cmath>
#include <optional>

namespace engine {

// x' = a x + c y + tx, y' = b x + d y + ty
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 applyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
    Affine2D inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {};
        Affine2D r{d / det, -b / det, -c / det, a / det, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
};

struct DrawContext {
    DrawContext(Renderer& r, const Affine2D& m) : renderer(r), toPixels(m) {}

    Renderer& renderer;
    Affine2D toPixels;           // world (or canvas world) units to target pixels
    float alpha = 1;             // canvas-group alpha
    std::optional<RectInt> clip; // mask in target pixels

    Vector2 pixel(const Vector3& world) const { return toPixels.apply({world.x, world.y}); }
    // Sets the renderer's clip to this context's mask (once per change).
    void applyClip(std::optional<RectInt>& current) const {
        if (current == clip) return;
        current = clip;
        renderer.setClip(clip ? &*clip : nullptr);
    }
};

} // namespace engine
