#pragma once
// Draws an SVG picture in the world, centred on its pivot. Its size defaults to the picture's
// natural size at 100 pixels per world unit. An overlay material, when set, adds "_OverlayCol"
// and "_AlphaLevel" on top of the main material (hit flashes and fades that must not disturb
// the object's own material).

#include "engine/core/render/SceneRenderer.h"

#include <memory>

namespace engine {

class Picture;

class VectorRenderer : public SceneRenderer {
public:
    std::shared_ptr<Picture> picture;
    Color color = Color::white;
    Vector2 size{0, 0}; // world units; zero: the natural size
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    std::shared_ptr<Material> overlayMaterial;

    Vector2 drawnSize() const;
    // The rectangle in local units around the pivot.
    Rect localBounds() const;
    Rect worldBounds() const override;
    void draw(DrawContext& context) override;
};

} // namespace engine
