#pragma once
// Draws a frame laid out for one screen size onto a smaller (or larger) one: every draw on the
// screen is passed to the inner renderer with its positions, clips and picture sizes scaled, so
// the frame needs no second layout. Draws into render textures pass unscaled, since those keep
// their own size. Text keeps the lines measured at the full size and is drawn at the scaled
// pixel size.

#include "engine/core/render/Renderer.h"

namespace engine {

class ScaledRenderer : public Renderer {
public:
    // `screen` is the size the frame is laid out for; the inner renderer's screen is the output.
    ScaledRenderer(Renderer& inner, PixelSize screen);

    FontService& fonts() override { return inner_.fonts(); }
    PixelSize screenSize() const override { return screen_; }
    void setScreenSize(PixelSize screen);

    void beginFrame() override { inner_.beginFrame(); }
    void endFrame() override { inner_.endFrame(); }
    void setTarget(RenderTexture* target) override;
    PixelSize targetSize() const override;
    void clear(Color color, const RectInt* area) override;
    void setClip(const RectInt* clip) override;
    void drawGeometry(const DrawSource& source, std::span<const Vertex> vertices,
                      std::span<const int> indices, const DrawStyle& style) override;
    void drawQuad(const DrawSource& source, const Quad& quad, const DrawStyle& style) override;
    void drawSliced(const DrawSource& source, const SlicedQuad& sliced, const DrawStyle& style) override;
    void drawText(const TextDraw& text) override;
    bool readPixels(PixelBuffer& out) override { return inner_.readPixels(out); }

private:
    bool scaling() const { return onScreen_ && (sx_ != 1 || sy_ != 1); }
    Vector2 at(Vector2 p) const { return {p.x * sx_, p.y * sy_}; }
    RectInt scaled(const RectInt& r) const;
    DrawSource scaled(const DrawSource& source) const;

    Renderer& inner_;
    PixelSize screen_;
    float sx_ = 1, sy_ = 1;
    bool onScreen_ = true;
    std::vector<Vertex> vertices_;
};

} // namespace engine
