#pragma once
// Frames without a display: SDL's software renderer drawing into a memory surface, with the
// same drawing code as the window; pictures, texts and fills are written onto the surface
// directly (see SdlRenderer::drawStraightInto). The surface is the frame, ready to save as PNG.

#include "engine/core/render/PixelBuffer.h"
#include "engine/desktop/render/SdlRenderer.h"

#include <memory>
#include <string_view>

namespace engine::headless {

class SoftwareRenderer : public desktop::SdlRenderer {
public:
    // nullptr (logged) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<SoftwareRenderer> create(int width, int height);
    ~SoftwareRenderer() override;

    // The screen as drawn so far.
    PixelBuffer frame();
    // The same into `out`, reusing its storage when the size matches.
    void frameInto(PixelBuffer& out);
    // Whole-screen clears write the surface directly: several times faster than SDL's fill.
    void clear(Color color, const RectInt* area) override;
    bool saveFrame(std::string_view path);

private:
    SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Surface* surface_;
};

// The name the runners use.
inline std::unique_ptr<SoftwareRenderer> makeSoftwareRenderer(int width, int height) {
    return SoftwareRenderer::create(width, height);
}

} // namespace engine::headless
