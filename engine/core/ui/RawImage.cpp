/*
 * Draws a texture as one quad, or as a grid of quads when it repeats. tiles() cuts the UV
 * rectangle at whole numbers, maps each piece to its share of the element's rectangle and flips v
 * for the renderer; drawGraphic() then submits those pieces.
 */
#include "engine/core/ui/RawImage.h"

#include "engine/core/Mathf.h"
#include "engine/core/render/QuadBuilder.h"
#include "engine/core/render/Texture.h"
#include "engine/core/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kMaxTilesPerAxis = 64;

// Splits [a, b] at whole numbers: pieces of (start, end) in UV units.
std::vector<std::pair<float, float>> split(float a, float b) {
    // From 0.25 to 2.5 this gives (0.25, 1), (1, 2) and (2, 2.5). The small epsilon makes a start
    // just below a whole number count as that number, which avoids a sliver piece. The cap bounds
    // how many quads one element can produce.
    std::vector<std::pair<float, float>> out;
    if (b < a) std::swap(a, b);
    if (b - a > kMaxTilesPerAxis) b = a + kMaxTilesPerAxis;
    float x = a;
    while (x < b - 1e-6f) {
        float next = std::min(b, std::floor(x + 1e-6f) + 1);
        out.emplace_back(x, next);
        x = next;
    }
    if (out.empty()) out.emplace_back(a, b);
    return out;
}

// The cell is that of the piece's start, so a piece ending on a whole number ends at 1 and does
// not wrap to 0.
float frac(float v, float cell) {
    return v - cell;
}
} // namespace

void RawImage::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture || rt == nullptr) return;
    // With both anchors at one point the parent's size no longer contributes, so the size delta is
    // the size itself: a 256 wide texture shown with a UV width of 0.5 becomes 128 wide.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta({texture->width() * uvRect.width, texture->height() * uvRect.height});
}

std::vector<RawImage::Tile> RawImage::tiles() const {
    std::vector<Tile> out;
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return out;
    Rect r = rt->rect();
    const float u0 = uvRect.x, u1 = uvRect.x + uvRect.width;
    const float v0 = uvRect.y, v1 = uvRect.y + uvRect.height;
    const bool repeat = texture && texture->wrapMode == TextureWrapMode::Repeat;
    // A zero UV width or height must take this path, since the tiling below divides by both.
    if (!repeat || uvRect.width == 0 || uvRect.height == 0) {
        auto c = [](float v) { return Mathf::clamp01(v); };
        out.push_back({r, {c(u0), 1 - c(v1)}, {c(u1), 1 - c(v0)}});
        return out;
    }
    for (auto [ua, ub] : split(u0, u1)) {
        float cellU = std::floor(ua + 1e-6f);
        // For a UV range of 0 to 2 over a width of 100, the pieces cover 0 to 50 and 50 to 100.
        float xa = r.x + (ua - u0) / (u1 - u0) * r.width, xb = r.x + (ub - u0) / (u1 - u0) * r.width;
        for (auto [va, vb] : split(v0, v1)) {
            float cellV = std::floor(va + 1e-6f);
            float ya = r.y + (va - v0) / (v1 - v0) * r.height, yb = r.y + (vb - v0) / (v1 - v0) * r.height;
            Tile t;
            t.local =
                Rect::minMaxRect(std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb));
            t.uvMin = {frac(ua, cellU), 1 - frac(vb, cellV)};
            t.uvMax = {frac(ub, cellU), 1 - frac(va, cellV)};
            out.push_back(t);
        }
    }
    return out;
}

void RawImage::drawGraphic(DrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    DrawStyle style = baseStyle(ctx);
    if (style.color.a <= 0) return;
    DrawSource source = texture ? DrawSource::of(texture.get()) : DrawSource::none();
    for (const Tile& t : tiles()) {
        if (t.local.width <= 0 || t.local.height <= 0) continue;
        Quad q = quad::fromLocalRect(ctx, *rt, t.local);
        if (quad::outside(q, ctx.renderer.targetSize(), ctx.clip)) continue;
        q.uvMin = t.uvMin;
        q.uvMax = t.uvMax;
        ctx.renderer.drawQuad(source, q, style);
    }
}

} // namespace engine
