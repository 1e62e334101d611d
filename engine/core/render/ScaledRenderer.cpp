/*
 * Hands each draw to the inner renderer, either untouched or as a scaled copy, as scaling()
 * decides. That rests on two pieces of state: the factors from setScreenSize and the screen flag
 * from setTarget, so a change of target alters how the calls after it are treated. The caller's
 * data is left unchanged.
 */
#include "engine/core/render/ScaledRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScaledRenderer::ScaledRenderer(Renderer& inner, PixelSize screen) : inner_(inner) {
    setScreenSize(screen);
}

void ScaledRenderer::setScreenSize(PixelSize screen) {
    screen_ = screen;
    // The output size is read here alone, so call this again when the inner screen changes size. A
    // 1600 by 900 frame on 800 by 450 gives 0.5 both ways; a size of zero or less gives 1 and
    // avoids the division.
    const PixelSize out = inner_.screenSize();
    sx_ = screen.width > 0 ? static_cast<float>(out.width) / static_cast<float>(screen.width) : 1;
    sy_ = screen.height > 0 ? static_cast<float>(out.height) / static_cast<float>(screen.height) : 1;
}

void ScaledRenderer::setTarget(RenderTexture* target) {
    onScreen_ = target == nullptr;
    inner_.setTarget(target);
}

PixelSize ScaledRenderer::targetSize() const {
    // Reports the laid-out size on the screen, so callers cull and place draws in unscaled pixels.
    return onScreen_ ? screen_ : inner_.targetSize();
}

RectInt ScaledRenderer::scaled(const RectInt& r) const {
    // Rounds outwards to lose no partly covered pixel: x 3 and width 3 at 0.5 run from 1.5 to 3
    // and become x 1, width 2.
    const int x0 = static_cast<int>(std::floor(static_cast<float>(r.x) * sx_));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(r.y) * sy_));
    const int x1 = static_cast<int>(std::ceil(static_cast<float>(r.x + r.width) * sx_));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(r.y + r.height) * sy_));
    return {x0, y0, x1 - x0, y1 - y0};
}

DrawSource ScaledRenderer::scaled(const DrawSource& source) const {
    DrawSource out = source;
    // Pictures are rasterised at the size they are drawn, so a small frame asks for small rasters.
    if (out.picture) {
        out.rasterWidth =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(source.rasterWidth) * sx_)));
        out.rasterHeight =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(source.rasterHeight) * sy_)));
    }
    return out;
}

void ScaledRenderer::clear(Color color, const RectInt* area) {
    if (!scaling() || area == nullptr) return inner_.clear(color, area);
    const RectInt r = scaled(*area);
    inner_.clear(color, &r);
}

void ScaledRenderer::setClip(const RectInt* clip) {
    if (!scaling() || clip == nullptr) return inner_.setClip(clip);
    const RectInt r = scaled(*clip);
    inner_.setClip(&r);
}

void ScaledRenderer::drawGeometry(const DrawSource& source, std::span<const Vertex> vertices,
                                  std::span<const int> indices, const DrawStyle& style) {
    if (!scaling()) return inner_.drawGeometry(source, vertices, indices, style);
    // The member keeps its capacity between draws; the next scaled call overwrites it, so the span
    // passed on holds these vertices only until then.
    vertices_.assign(vertices.begin(), vertices.end());
    for (Vertex& v : vertices_)
        v.position = at(v.position);
    inner_.drawGeometry(scaled(source), vertices_, indices, style);
}

void ScaledRenderer::drawQuad(const DrawSource& source, const Quad& quad, const DrawStyle& style) {
    if (!scaling()) return inner_.drawQuad(source, quad, style);
    Quad q = quad;
    for (Vector2& c : q.corners)
        c = at(c);
    inner_.drawQuad(scaled(source), q, style);
}

void ScaledRenderer::drawSliced(const DrawSource& source, const SlicedQuad& sliced, const DrawStyle& style) {
    if (!scaling()) return inner_.drawSliced(source, sliced, style);
    SlicedQuad s = sliced;
    for (Vector2& c : s.quad.corners)
        c = at(c);
    // Borders are target pixels and scale; the source fractions hold at any size.
    s.left *= sx_;
    s.right *= sx_;
    s.top *= sy_;
    s.bottom *= sy_;
    inner_.drawSliced(scaled(source), s, style);
}

void ScaledRenderer::drawText(const TextDraw& text) {
    if (!scaling()) return inner_.drawText(text);
    TextDraw t = text;
    // The glyph size follows the height factor alone: 14 at 0.5 becomes 7, while widths and x
    // positions follow sx_.
    t.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.pixelSize) * sy_)));
    t.ascent *= sy_;
    for (TextDrawLine& line : t.lines) {
        line.x *= sx_;
        line.y *= sy_;
        line.width *= sx_;
        for (TextSegment& segment : line.segments) {
            segment.x *= sx_;
            segment.width *= sx_;
        }
    }
    inner_.drawText(t);
}

} // namespace engine
