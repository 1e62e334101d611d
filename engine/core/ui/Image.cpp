/*
 * Turns a picture or sprite into a draw call in one of three ways: a plain quad, a nine-part
 * sliced quad, or a partly filled shape. drawGraphic picks the way; drawnRect gives the area for
 * the quad and the fill, while slicing uses the full rect. source() supplies the pixels and the UV
 * range they occupy, and fillShape builds local points that drawGraphic then transforms to target
 * pixels.
 */
#include "engine/core/ui/Image.h"

#include "engine/core/Mathf.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/QuadBuilder.h"
#include "engine/core/render/Sprite.h"
#include "engine/core/render/Texture.h"
#include "engine/core/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::setFillAmount(float amount) {
    fillAmount_ = Mathf::clamp01(amount);
}

Vector2 Image::nativeSize() const {
    if (picture) return picture->nativeSize();
    if (sprite) return sprite->pixelRect().size();
    return {0, 0};
}

void Image::setNativeSize() {
    Vector2 n = nativeSize();
    RectTransform* rt = rectTransform();
    if (rt == nullptr || n.x <= 0 || n.y <= 0) return;
    // Bringing the anchors together makes the size delta the full size instead of an addition to
    // the parent's stretch.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(n);
}

float Image::preferredSize(int axis) const {
    Vector2 n = nativeSize();
    return axis == 0 ? n.x : n.y;
}

// A sliced image needs room for its two facing borders: left 12 and right 8 at scale 0.5 ask for a
// width of 10. Other types can shrink to nothing.
float Image::minSize(int axis) const {
    if (type != ImageType::Sliced) return 0;
    const SliceBorder& b = sliceBorder;
    return std::max(0.0f, (axis == 0 ? b.left + b.right : b.top + b.bottom) * sliceScale);
}

Rect Image::drawnRect() const {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return {};
    Rect r = rt->rect();
    Vector2 n = nativeSize();
    if (!preserveAspect || type == ImageType::Sliced || n.x <= 0 || n.y <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float aspect = n.x / n.y;
    Vector2 pivot = rt->pivot();
    // The rect is too wide for the picture, so the width shrinks and the pivot shares out the
    // spare room. A square picture in a 200 by 100 rect is drawn 100 wide, moved 50 to the right
    // with a pivot of 0.5.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

// UVs here run from 0 to 1 over the whole drawn rect, so a partial fill reveals part of the
// picture and does not squeeze it. V is flipped: 0 lies at the top edge, where local y is largest.
// An empty fill or rect returns no indices.
Image::FillShape Image::fillShape() const {
    FillShape s;
    Rect r = drawnRect();
    const float f = fillAmount_;
    auto uvOf = [&](Vector2 p) {
        return Vector2{r.width != 0 ? (p.x - r.x) / r.width : 0,
                       r.height != 0 ? 1 - (p.y - r.y) / r.height : 0};
    };
    auto push = [&](Vector2 p) {
        s.points.push_back(p);
        s.uvs.push_back(uvOf(p));
    };
    if (f <= 0 || r.width <= 0 || r.height <= 0) return s;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect part = r;
        bool fromEnd = fillOrigin == 1;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * f;
            if (fromEnd) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * f;
            if (fromEnd) part.y = r.yMax() - part.height;
        }
        push({part.xMin(), part.yMax()});
        push({part.xMax(), part.yMax()});
        push({part.xMax(), part.yMin()});
        push({part.xMin(), part.yMin()});
        s.indices = {0, 1, 2, 0, 2, 3};
        return s;
    }
    // Radial: angles clockwise from straight up, worked out on the unit square so the sweep
    // passes each corner at a multiple of 45 degrees whatever the rect's aspect.
    int origin = fillOrigin == kNaturalOrigin ? kOriginTop : std::clamp(fillOrigin, 0, 3);
    static constexpr float originAngle[4] = {180, 90, 0, 270}; // bottom, right, top, left
    const float start = originAngle[origin];
    // Angles grow clockwise, so a counter-clockwise fill has a negative sweep.
    const float sweep = f * 360.0f * (fillClockwise ? 1 : -1);
    const Vector2 centre = r.center();
    const float hw = r.width / 2, hh = r.height / 2;
    auto boundary = [&](float degrees) {
        float a = degrees * Mathf::deg2Rad;
        Vector2 d{std::sin(a), std::cos(a)};
        // Stretches the direction until its longer component is 1, which puts it on the edge of
        // the unit square. At 45 degrees both components are about 0.707 and t about 1.414, giving
        // the corner (1, 1) before scaling by the half sizes.
        float t = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
        return Vector2{centre.x + d.x * t * hw, centre.y + d.y * t * hh};
    };
    push(centre);
    push(boundary(start));
    // Corners at 45, 135, 225, 315 (+ 360 k) strictly inside the sweep, in sweep order.
    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    std::vector<float> corners;
    // Begins at the last corner angle at or below lo. A clockwise half fill from the top has lo 0
    // and hi 180: the loop tries -45, 45 and 135 and keeps the last two. The sweep's ends are left
    // out because they are pushed separately.
    for (float c = std::floor((lo - 45) / 90) * 90 + 45; c < hi; c += 90)
        if (c > lo && c < hi) corners.push_back(c);
    if (!fillClockwise) std::reverse(corners.begin(), corners.end());
    for (float c : corners)
        push(boundary(c));
    push(boundary(start + sweep));
    // A triangle fan around the centre, point 0. The half fill above has 5 points and so 3
    // triangles.
    for (int i = 1; i + 1 < static_cast<int>(s.points.size()); ++i)
        s.indices.insert(s.indices.end(), {0, i, i + 1});
    return s;
}

DrawSource Image::source(PixelSize raster, Vector2& uvMin, Vector2& uvMax) const {
    uvMin = {0, 0};
    uvMax = {1, 1};
    // A picture takes precedence over a sprite, and it alone uses the raster size.
    if (picture) return DrawSource::of(picture.get(), raster.width, raster.height);
    if (!sprite || !sprite->texture) return DrawSource::none();
    Rect px = sprite->pixelRect();
    float tw = static_cast<float>(std::max(1, sprite->texture->width()));
    float th = static_cast<float>(std::max(1, sprite->texture->height()));
    // The sprite's pixels as a fraction of its texture: 64 pixels from x 32 in a texture 256 wide
    // give u from 0.125 to 0.375.
    uvMin = {px.x / tw, px.y / th};
    uvMax = {(px.x + px.width) / tw, (px.y + px.height) / th};
    return DrawSource::of(sprite->texture.get());
}

void Image::drawSliced(DrawContext& ctx, const RectTransform& rt, const DrawStyle& style) {
    const Rect r = rt.rect();
    if (r.width <= 0 || r.height <= 0) return;
    SlicedQuad sq;
    sq.quad = quad::fromLocalRect(ctx, rt, r);
    if (quad::outside(sq.quad, ctx.renderer.targetSize(), ctx.clip)) return;
    const Vector2 n = nativeSize();
    const SliceBorder& b = sliceBorder;
    const float scale = std::max(0.0f, sliceScale);
    // Borders that do not fit the rect shrink together, keeping their proportions.
    float fit = 1;
    // One factor serves both axes, so the tighter one decides. Borders of 30 and 30 in a width of
    // 40 give 40 / 60, and each is drawn 20 wide, with top and bottom shrunk by the same factor.
    if (float w = (b.left + b.right) * scale; w > r.width) fit = std::min(fit, r.width / w);
    if (float h = (b.top + b.bottom) * scale; h > r.height) fit = std::min(fit, r.height / h);
    const auto& c = sq.quad.corners;
    // Target pixels per local unit along the quad's edges.
    const float sx = Vector2::distance(c[0], c[1]) / r.width * scale * fit;
    const float sy = Vector2::distance(c[0], c[3]) / r.height * scale * fit;
    sq.left = b.left * sx;
    sq.right = b.right * sx;
    sq.top = b.top * sy;
    sq.bottom = b.bottom * sy;
    if (n.x > 0 && n.y > 0) {
        sq.sourceLeft = std::clamp(b.left / n.x, 0.0f, 1.0f);
        // Limited to what the left border leaves, so the two source strips cannot overlap: borders
        // of 70 and 50 in a picture 100 wide become 0.7 and 0.3.
        sq.sourceRight = std::clamp(b.right / n.x, 0.0f, 1.0f - sq.sourceLeft);
        sq.sourceTop = std::clamp(b.top / n.y, 0.0f, 1.0f);
        sq.sourceBottom = std::clamp(b.bottom / n.y, 0.0f, 1.0f - sq.sourceTop);
    }
    // The whole picture at the scale its corners are drawn at, whatever the rect's size.
    auto pixels = [](float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, 4096); };
    Vector2 uvMin, uvMax;
    DrawSource src = source({pixels(n.x * sx), pixels(n.y * sy)}, uvMin, uvMax);
    if (src.empty()) {
        ctx.renderer.drawQuad(src, sq.quad, style);
        return;
    }
    sq.quad.uvMin = uvMin;
    sq.quad.uvMax = uvMax;
    ctx.renderer.drawSliced(src, sq, style);
}

void Image::drawGraphic(DrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    DrawStyle style = baseStyle(ctx);
    if (style.color.a <= 0) return;
    if (type == ImageType::Sliced) {
        drawSliced(ctx, *rt, style);
        return;
    }
    Rect r = drawnRect();
    if (r.width <= 0 || r.height <= 0) return;
    Quad full = quad::fromLocalRect(ctx, *rt, r);
    if (quad::outside(full, ctx.renderer.targetSize(), ctx.clip)) return;

    Vector2 uvMin, uvMax;
    DrawSource src = source(quad::rasterSize(full), uvMin, uvMax);
    // A completely filled image needs no cut shape, so it takes the same path as a simple one.
    if (type == ImageType::Simple || fillAmount_ >= 1) {
        full.uvMin = uvMin;
        full.uvMax = uvMax;
        ctx.renderer.drawQuad(src, full, style);
        return;
    }
    FillShape shape = fillShape();
    if (shape.indices.empty()) return;
    std::vector<Vertex> vertices(shape.points.size());
    for (size_t i = 0; i < shape.points.size(); ++i) {
        vertices[i].position = ctx.pixel(rt->transformPoint(shape.points[i]));
        // White, because the tint is already carried by the style.
        vertices[i].color = Color::white;
        // Maps the shape's 0 to 1 range into the source's part of the texture: u 0.5 between 0.125
        // and 0.375 becomes 0.25.
        vertices[i].uv = {uvMin.x + (uvMax.x - uvMin.x) * shape.uvs[i].x,
                          uvMin.y + (uvMax.y - uvMin.y) * shape.uvs[i].y};
    }
    ctx.renderer.drawGeometry(src, vertices, shape.indices, style);
}

} // namespace engine
