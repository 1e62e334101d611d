/*
 * Holds one process-wide grabber function and forwards grab requests to it.
 */
#include "engine/core/render/FrameGrab.h"

namespace engine {
namespace {

FrameGrab::Grabber& grabber() {
    static FrameGrab::Grabber g;
    return g;
}

} // namespace

void FrameGrab::install(Grabber g) {
    grabber() = std::move(g);
}

void FrameGrab::uninstall() {
    grabber() = nullptr;
}

bool FrameGrab::installed() {
    return static_cast<bool>(grabber());
}

bool FrameGrab::grab(int width, int height, PixelBuffer& out) {
    // Checked before the call because invoking an empty std::function throws; a grabber therefore
    // only sees sizes of at least 1.
    if (!grabber() || width < 1 || height < 1) return false;
    return grabber()(width, height, out);
}

} // namespace engine
