/*
 * Turns a sprite into one textured quad. The pixel region divided by pixels-per-unit gives a local
 * rectangle placed round the pivot, the transform puts it in the world, and the same region
 * becomes texture coordinates. worldBounds and draw both start from localBounds, so culling and
 * drawing agree on the size.
 */
#include "engine/core/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/render/QuadBuilder.h"
#include "engine/core/render/Texture.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float ppu) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // localBounds divides by this value, so zero and negative scales become 100.
    s->pixelsPerUnit = ppu > 0 ? ppu : 100;
    return s;
}

Rect Sprite::pixelRect() const {
    if (rect.width > 0 && rect.height > 0) return rect;
    if (!texture) return {};
    return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Rect px = sprite->pixelRect();
    float w = px.width / sprite->pixelsPerUnit, h = px.height / sprite->pixelsPerUnit;
    // A region of 200 x 100 pixels at 100 per unit with a central pivot gives 2 x 1 units starting
    // at (-1, -0.5).
    return {-sprite->pivot.x * w, -sprite->pivot.y * h, w, h};
}

Rect SpriteRenderer::worldBounds() const {
    return quad::worldBounds(*transform(), localBounds());
}

void SpriteRenderer::draw(DrawContext& ctx) {
    if (!sprite || !sprite->texture) return;
    Rect local = localBounds();
    if (local.width <= 0 || local.height <= 0) return;
    DrawStyle style = styleFor(color);
    style.color.a *= ctx.alpha;
    if (style.color.a <= 0) return;
    Quad q = quad::fromLocalRect(ctx, *transform(), local);
    if (quad::outside(q, ctx.renderer.targetSize(), ctx.clip)) return;
    const Texture& tex = *sprite->texture;
    Rect px = sprite->pixelRect();
    float tw = static_cast<float>(std::max(1, tex.width())),
          th = static_cast<float>(std::max(1, tex.height()));
    q.uvMin = {px.x / tw, px.y / th};
    q.uvMax = {(px.x + px.width) / tw, (px.y + px.height) / th};
    // Only the texture coordinates are swapped, so a flip leaves the quad and its bounds as they
    // were.
    if (flipX) std::swap(q.uvMin.x, q.uvMax.x);
    if (flipY) std::swap(q.uvMin.y, q.uvMax.y);
    ctx.renderer.drawQuad(DrawSource::of(&tex), q, style);
}

} // namespace engine
