#pragma once
// The frame grabber of both runners: the frame, as laid out for the screen, drawn once more on
// a software surface of the asked size. Only the grabbed frames are drawn this way, so a run
// that keeps a small history of its screen pays for the frames it keeps, at their small size.

#include "engine/core/render/PixelBuffer.h"

#include <memory>

namespace engine::headless {

class SoftwareRenderer;

class SmallFrameGrabber {
public:
    SmallFrameGrabber();
    ~SmallFrameGrabber();
    SmallFrameGrabber(const SmallFrameGrabber&) = delete;
    SmallFrameGrabber& operator=(const SmallFrameGrabber&) = delete;

    bool grab(int width, int height, PixelBuffer& out);

    // Makes this grabber the engine's (FrameGrab) until it is destroyed.
    void install();

private:
    std::unique_ptr<SoftwareRenderer> surface_;
    bool installed_ = false;
};

} // namespace engine::headless
