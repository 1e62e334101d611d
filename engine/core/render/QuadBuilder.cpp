/*
 * Maps a transform's local rectangle through world space into target pixels. The raster size, the
 * bounding box and the visibility test all come from the four mapped corners. drawPicture chains
 * these steps and returns before calling the renderer's draw when nothing would show.
 */
#include "engine/core/render/QuadBuilder.h"

#include "engine/core/Transform.h"
#include "engine/core/render/Picture.h"

#include <algorithm>
#include <cmath>

namespace engine::quad {

Quad fromLocalRect(const DrawContext& ctx, const Transform& t, const Rect& r) {
    Quad q;
    // The order has to match Quad's: uvMin belongs to corner 0 and uvMax to corner 2, so local
    // yMax shows the top of the source.
    q.corners[0] = ctx.pixel(t.transformPoint({r.xMin(), r.yMax(), 0}));
    q.corners[1] = ctx.pixel(t.transformPoint({r.xMax(), r.yMax(), 0}));
    q.corners[2] = ctx.pixel(t.transformPoint({r.xMax(), r.yMin(), 0}));
    q.corners[3] = ctx.pixel(t.transformPoint({r.xMin(), r.yMin(), 0}));
    return q;
}

PixelSize rasterSize(const Quad& q) {
    auto side = [](Vector2 a, Vector2 b) {
        float len = Vector2::distance(a, b);
        // An edge of 0.3 pixels still asks for 1 and one of 5000 for 4096.
        return std::clamp(static_cast<int>(std::lround(len)), 1, 4096);
    };
    return {side(q.corners[0], q.corners[1]), side(q.corners[0], q.corners[3])};
}

RectInt pixelBounds(const Quad& q) {
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (auto& c : q.corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // Rounds outwards so that partly covered pixels count: x from 1.2 to 3.5 gives ix 1 and width
    // 4 - 1 = 3.
    int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
    return {ix, iy, static_cast<int>(std::ceil(x1)) - ix, static_cast<int>(std::ceil(y1)) - iy};
}

bool outside(const Quad& q, PixelSize target, const std::optional<RectInt>& clip) {
    RectInt b = pixelBounds(q);
    RectInt area{0, 0, target.width, target.height};
    if (clip) area = RectInt::intersect(area, *clip);
    // Tests the bounding box only, so a turned quad is kept when its box touches the area even if
    // its shape does not.
    return RectInt::intersect(b, area).empty();
}

Rect worldBounds(const Transform& t, const Rect& r) {
    Vector3 p[4] = {t.transformPoint({r.xMin(), r.yMin(), 0}), t.transformPoint({r.xMax(), r.yMin(), 0}),
                    t.transformPoint({r.xMax(), r.yMax(), 0}), t.transformPoint({r.xMin(), r.yMax(), 0})};
    float x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
    for (auto& v : p) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return Rect::minMaxRect(x0, y0, x1, y1);
}

void drawPicture(DrawContext& ctx, const Transform& t, const Rect& local, const Picture& picture,
                 const DrawStyle& style, bool flipX, bool flipY) {
    Quad q = fromLocalRect(ctx, t, local);
    if (outside(q, ctx.renderer.targetSize(), ctx.clip)) return;
    // Swaps source edges, not corners, so a mirrored picture keeps its bounds and raster size.
    if (flipX) std::swap(q.uvMin.x, q.uvMax.x);
    if (flipY) std::swap(q.uvMin.y, q.uvMax.y);
    PixelSize raster = rasterSize(q);
    ctx.renderer.drawQuad(DrawSource::of(&picture, raster.width, raster.height), q, style);
}

} // namespace engine::quad
