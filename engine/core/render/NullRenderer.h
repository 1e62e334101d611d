/*
 * Stands in for a drawing back end by keeping only sizes and counters. beginFrame zeroes the
 * counters and the calls after it add to them, so a frame's figures must be read before the next
 * frame begins. The target size starts as the screen size and then follows setTarget.
 */
#pragma once
// A renderer that draws nothing and counts what it was asked to draw; measures text with fixed
// metrics. For tests and benchmarks that need the frame without its pixels.

#include "engine/core/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(PixelSize screen = {540, 960}) : screen_(screen) {}

    FontService& fonts() override { return fonts_; }
    PixelSize screenSize() const override { return screen_; }
    void setScreenSize(PixelSize size) { screen_ = size; }

    void beginFrame() override { stats = {}; }
    void setTarget(RenderTexture* target) override;
    PixelSize targetSize() const override { return target_; }
    void clear(Color, const RectInt*) override { ++stats.clears; }
    // Only setting a clip rectangle counts; lifting it with null adds nothing.
    void setClip(const RectInt* clip) override { stats.clips += clip != nullptr; }
    void drawGeometry(const DrawSource& source, std::span<const Vertex> vertices,
                      std::span<const int> indices, const DrawStyle& style) override;
    void drawQuad(const DrawSource& source, const Quad& quad, const DrawStyle& style) override;
    void drawSliced(const DrawSource& source, const SlicedQuad& sliced, const DrawStyle& style) override;
    void drawText(const TextDraw& text) override;
    // Reports failure and leaves the buffer untouched, as there are no pixels to read.
    bool readPixels(PixelBuffer&) override { return false; }

    struct Stats {
        int clears = 0;
        int clips = 0;
        int quads = 0;
        int sliced = 0;
        int geometries = 0;
        int triangles = 0;
        int pictures = 0;
        int texts = 0;
        int textLines = 0;
        int targetSwitches = 0;
    };
    Stats stats;

private:
    PixelSize screen_;
    // Initialised from screen_, so it must stay declared after it.
    PixelSize target_ = screen_;
    FixedMetricFontService fonts_;
};

} // namespace engine
