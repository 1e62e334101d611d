#include "engine/headless/render/SmallFrameGrabber.h"

#include "engine/core/render/FrameGrab.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/ScaledRenderer.h"
#include "engine/core/render/Screen.h"
#include "engine/headless/render/SoftwareRenderer.h"

namespace engine::headless {

SmallFrameGrabber::SmallFrameGrabber() = default;

SmallFrameGrabber::~SmallFrameGrabber() {
    if (installed_) FrameGrab::uninstall();
}

void SmallFrameGrabber::install() {
    FrameGrab::install([this](int width, int height, PixelBuffer& out) { return grab(width, height, out); });
    installed_ = true;
}

bool SmallFrameGrabber::grab(int width, int height, PixelBuffer& out) {
    if (width < 1 || height < 1) return false;
    if (!surface_ || surface_->screenSize() != PixelSize{width, height}) {
        surface_ = makeSoftwareRenderer(width, height);
        if (!surface_) return false;
        // Grabs come a few times a second, and screens come back minutes apart: rasterising a
        // picture again costs far more than keeping its small raster, so keep them for about
        // ten minutes of grabs (the cache's byte budget still bounds them).
        surface_->cacheFrames = 6000;
    }
    ScaledRenderer scaled(*surface_, {Screen::width(), Screen::height()});
    RenderPipeline::redrawFrame(scaled);
    surface_->frameInto(out);
    return true;
}

} // namespace engine::headless
