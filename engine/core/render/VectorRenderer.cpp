/*
 * Places a picture in local units around its pivot and hands it to the quad helpers, which both
 * the bounds and the drawing go through.
 */
#include "engine/core/render/VectorRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/QuadBuilder.h"

namespace engine {

Vector2 VectorRenderer::drawnSize() const {
    if (size.x > 0 && size.y > 0) return size;
    if (!picture) return {0, 0};
    // A zero or negative setting falls back to 100, which also keeps the division below defined.
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return picture->nativeSize() / ppu;
}

Rect VectorRenderer::localBounds() const {
    Vector2 s = drawnSize();
    // A size of 2 by 1 with pivot (0.5, 0.5) gives x -1, y -0.5, width 2, height 1.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect VectorRenderer::worldBounds() const {
    return quad::worldBounds(*transform(), localBounds());
}

void VectorRenderer::draw(DrawContext& ctx) {
    if (!picture) return;
    Rect r = localBounds();
    if (r.width <= 0 || r.height <= 0) return;
    DrawStyle style = styleFor(color, overlayMaterial.get());
    style.color.a *= ctx.alpha;
    if (style.color.a <= 0) return;
    quad::drawPicture(ctx, *transform(), r, *picture, style, flipX, flipY);
}

} // namespace engine
