/*
 * Supplies what back ends share: a key that names a text draw's content apart from its position,
 * and default quad and nine-slice draws. Both default draws build their vertices and triangle
 * indices on the stack and end in drawGeometry. A back end that implements drawGeometry therefore
 * gets both shapes without overriding them.
 */
#include "engine/core/render/Renderer.h"

#include "engine/core/render/Font.h"

#include <algorithm>

namespace engine {
namespace {

// FNV-1a, 64 bits.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void number(float v) { bytes(&v, sizeof v); }
    void number(uint64_t v) { bytes(&v, sizeof v); }
    void colour(Color c) {
        number(c.r);
        number(c.g);
        number(c.b);
        number(c.a);
    }
};

} // namespace

bool uniformColour(const TextDraw& text) {
    const Color* first = nullptr;
    for (const TextDrawLine& line : text.lines)
        for (const TextSegment& seg : line.segments) {
            if (first == nullptr)
                first = &seg.color;
            else if (seg.color != *first)
                return false;
        }
    return true;
}

uint64_t contentKeyOf(const TextDraw& text) {
    Hasher h;
    h.number(text.font ? text.font->serial() : 0);
    h.number(static_cast<uint64_t>(text.pixelSize));
    h.number(text.ascent);
    const bool uniform = uniformColour(text);
    // Positions are taken from the first line, so a moved text keeps its key: lines at y 100 and
    // 120 hash as 0 and 20, just as at 300 and 320.
    const float x0 = text.lines.empty() ? 0 : text.lines.front().x;
    const float y0 = text.lines.empty() ? 0 : text.lines.front().y;
    for (const TextDrawLine& line : text.lines) {
        h.number(line.x - x0);
        h.number(line.y - y0);
        h.number(line.width);
        // Direction takes bit 0 and the segment count the bits above: three segments from right to
        // left give 1 | 6 = 7.
        h.number(static_cast<uint64_t>(line.rightToLeft) | static_cast<uint64_t>(line.segments.size()) << 1);
        for (const TextSegment& seg : line.segments) {
            // The length goes in before the text, so "ab", "c" and "a", "bc" do not feed the same
            // bytes.
            h.number(static_cast<uint64_t>(seg.text.size()));
            h.bytes(seg.text.data(), seg.text.size());
            h.number(static_cast<uint64_t>(seg.style));
            h.number(seg.x);
            h.number(seg.width);
            // A shared colour stays out, so the same text in red or blue has one key.
            if (!uniform) h.colour(seg.color);
        }
    }
    // 0 means "not worked out".
    return h.h == 0 ? 1 : h.h;
}

void Renderer::drawQuad(const DrawSource& source, const Quad& q, const DrawStyle& style) {
    const Color c = Color::white;
    Vertex v[4] = {
        {q.corners[0], c, {q.uvMin.x, q.uvMin.y}},
        {q.corners[1], c, {q.uvMax.x, q.uvMin.y}},
        {q.corners[2], c, {q.uvMax.x, q.uvMax.y}},
        {q.corners[3], c, {q.uvMin.x, q.uvMax.y}},
    };
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    drawGeometry(source, v, indices, style);
}

void Renderer::drawSliced(const DrawSource& source, const SlicedQuad& s, const DrawStyle& style) {
    const auto& c = s.quad.corners;
    // Edge vectors rather than axes, so the grid follows a turned quad.
    const Vector2 across = c[1] - c[0], down = c[3] - c[0];
    const float width = across.magnitude(), height = down.magnitude();
    if (width <= 0 || height <= 0) return;
    // Fractions of the quad's edges where the inner lines run, kept in order when the borders
    // are larger than the quad.
    const float fx1 = std::clamp(s.left / width, 0.0f, 1.0f);
    // With width 100, left 80 and right 60, fx1 is 0.8 and 1 - 0.6 = 0.4 is raised to 0.8, so the
    // middle column has no width.
    const float fx2 = std::clamp(1 - s.right / width, fx1, 1.0f);
    const float fy1 = std::clamp(s.top / height, 0.0f, 1.0f);
    const float fy2 = std::clamp(1 - s.bottom / height, fy1, 1.0f);
    const float fx[4] = {0, fx1, fx2, 1}, fy[4] = {0, fy1, fy2, 1};
    const Vector2 uvSpan = s.quad.uvMax - s.quad.uvMin;
    const float u[4] = {0, s.sourceLeft, 1 - s.sourceRight, 1},
                v[4] = {0, s.sourceTop, 1 - s.sourceBottom, 1};
    Vertex vertices[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            vertices[j * 4 + i] = {c[0] + across * fx[i] + down * fy[j],
                                   Color::white,
                                   {s.quad.uvMin.x + uvSpan.x * u[i], s.quad.uvMin.y + uvSpan.y * v[j]}};
    int indices[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // The cell's top-left vertex; a + 1 is to its right and a + 4 below it. Nine cells of
            // six indices fill the 54.
            int a = j * 4 + i;
            for (int k : {a, a + 1, a + 5, a, a + 5, a + 4})
                indices[n++] = k;
        }
    drawGeometry(source, vertices, indices, style);
}

} // namespace engine
