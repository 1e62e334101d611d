#pragma once
// A renderer for headless runs that keep no pixels: the frame skips drawing for it, and it
// measures text with the real fonts, so text breaks into the same lines as on screen.

#include "engine/core/render/NullRenderer.h"
#include "engine/desktop/render/SdlFontService.h"

namespace engine::headless {

class MeasuringRenderer : public NullRenderer {
public:
    using NullRenderer::NullRenderer;
    FontService& fonts() override { return fonts_; }
    bool takesDraws() const override { return false; }

private:
    desktop::SdlFontService fonts_;
};

} // namespace engine::headless
