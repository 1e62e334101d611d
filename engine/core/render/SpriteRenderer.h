#pragma once
// Draws a sprite (a texture region) in the world at its pixels-per-unit size.

#include "engine/core/render/SceneRenderer.h"
#include "engine/core/render/Sprite.h"

namespace engine {

class SpriteRenderer : public SceneRenderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

    Rect localBounds() const;
    Rect worldBounds() const override;
    void draw(DrawContext& context) override;
};

} // namespace engine
