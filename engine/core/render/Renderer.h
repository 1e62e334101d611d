#pragma once
// The drawing back end as the engine sees it. Every draw is given in pixels of the current
// target (y grows downwards from its top-left corner); the render pipeline has already applied
// cameras, canvases, transforms, group alpha and masks. Implementations: the SDL renderer
// (window and software surface) and the null renderer.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/core/render/FontService.h"
#include "engine/core/render/PixelBuffer.h"
#include "engine/core/render/RectInt.h"
#include "engine/core/render/TextLayout.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Picture;
class Texture;
class RenderTexture;

// What a draw samples: nothing (vertex colours only), a picture rasterised at a pixel size, or
// a texture. UVs run from (0, 0) at the top-left of the source to (1, 1) at its bottom-right.
struct DrawSource {
    const Picture* picture = nullptr;
    int rasterWidth = 0;
    int rasterHeight = 0;
    const Texture* texture = nullptr;

    static DrawSource none() { return {}; }
    static DrawSource of(const Picture* p, int w, int h) { return {p, w, h, nullptr}; }
    static DrawSource of(const Texture* t) { return {nullptr, 0, 0, t}; }
    bool empty() const { return picture == nullptr && texture == nullptr; }
};

enum class BlendMode { Alpha, Additive };

struct DrawStyle {
    Color color = Color::white;   // multiplies the source
    Color overlay = Color::clear; // mixed in by its alpha after the multiply
    bool greyed = false;
    BlendMode blend = BlendMode::Alpha;
};

struct Vertex {
    Vector2 position; // target pixels
    Color color = Color::white;
    Vector2 uv;
};

// Corners in target pixels, clockwise from the top-left, and the source region they show.
struct Quad {
    std::array<Vector2, 4> corners; // top-left, top-right, bottom-right, bottom-left
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
};

// A nine-slice draw: the quad's corners keep the size given here, its edges stretch along one
// axis and its centre along both. Borders are in target pixels along the quad's edges on the
// destination side and in fractions of the source region (uvMin..uvMax) on the source side.
struct SlicedQuad {
    Quad quad;
    float left = 0, top = 0, right = 0, bottom = 0;
    float sourceLeft = 0, sourceTop = 0, sourceRight = 0, sourceBottom = 0;
};

struct TextSegment {
    std::string text;
    Color color = Color::white;
    FontStyle style = FontStyle::Normal;
    float x = 0; // left edge, relative to the line's left edge
    float width = 0;
};

struct TextDrawLine {
    float x = 0; // left edge of the line's box
    float y = 0; // top of the line's box
    float width = 0;
    bool rightToLeft = false;
    std::vector<TextSegment> segments;
};

struct TextDraw {
    const Font* font = nullptr;
    int pixelSize = 14;
    float ascent = 0; // baseline below each line's top
    std::vector<TextDrawLine> lines;
    // What is drawn apart from where: equal keys mean equal pictures placed relative to the first
    // line. Producers that keep a draw fill it once (see contentKeyOf); 0: work it out per draw.
    uint64_t contentKey = 0;
    // The key this producer drew before (0: none), which it no longer shows: back ends may let
    // that picture go first, so a number changing every frame does not push out lasting texts.
    uint64_t replacesKey = 0;
};

// The content key of a text draw: font, size, every line and segment relative to the first line,
// and the segments' colours unless they all share one (which back ends apply as a tint).
uint64_t contentKeyOf(const TextDraw& text);
// Whether every segment has the same colour (the first segment's).
bool uniformColour(const TextDraw& text);

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual FontService& fonts() = 0;
    // The screen (window or surface) size in pixels.
    virtual PixelSize screenSize() const = 0;
    // The part of the screen the game's frame takes (Screen::fitInto): what is drawn onto the
    // screen lands relative to its top-left corner and inside it, and the screen's target size
    // is its size. A back end without bars ignores it.
    virtual void setScreenArea(const RectInt& /*area*/) {}

    virtual void beginFrame() {}
    virtual void endFrame() {}
    // nullptr: the screen.
    virtual void setTarget(RenderTexture* target) = 0;
    virtual PixelSize targetSize() const = 0;
    // Fills the area (the whole target without one) with the colour, replacing what was there.
    virtual void clear(Color color, const RectInt* area = nullptr) = 0;
    // Restricts the following draws to a rectangle; nullptr lifts the restriction.
    virtual void setClip(const RectInt* clip) = 0;

    virtual void drawGeometry(const DrawSource& source, std::span<const Vertex> vertices,
                              std::span<const int> indices, const DrawStyle& style) = 0;
    // Two triangles by default; back ends may take a faster path for upright quads.
    virtual void drawQuad(const DrawSource& source, const Quad& quad, const DrawStyle& style);
    // One mesh of nine quads by default; back ends may blit the pieces of upright ones.
    virtual void drawSliced(const DrawSource& source, const SlicedQuad& sliced, const DrawStyle& style);
    virtual void drawText(const TextDraw& text) = 0;

    // The current target's pixels; false when the back end has none to give.
    virtual bool readPixels(PixelBuffer& out) = 0;
    // False for a back end that would throw every draw away: the frame then lays out its canvases
    // but draws nothing (a small picture of the screen, when asked for, is drawn on its own).
    virtual bool takesDraws() const { return true; }
};

} // namespace engine
