#pragma once
// Screenshots of a rendered frame at a multiple of the screen's resolution: the frame is drawn
// again into a texture superSize times as wide and high (canvases laid out for that size, pictures
// rasterised at it) and saved as PNG.
//
// A big multiple needs a lot of memory (the target, its read-back, the PNG's conversion and the
// rasters of the pictures at that size: about 24 bytes a pixel); 16 times a 1920 x 1080 screen would
// take some 12 GiB. affordableSuperSize() gives the largest multiple this machine can hold.

#include <cstdint>
#include <string>

namespace engine {

class Renderer;

class ScreenCapture {
public:
    // The next frame the render system draws goes to `path`; superSize below 1 is taken as 1.
    static void captureScreenshot(std::string path, int superSize);
    static bool pending();

    // The largest multiple up to `wanted` (and at least 1) whose picture of a width x height
    // screen fits in half the memory given (the machine's available memory when none is given)
    // and keeps each side within 16384 pixels.
    static int affordableSuperSize(int wanted, int width, int height, uint64_t availableBytes = 0);
    static constexpr uint64_t kBytesPerPixel = 24;
    static constexpr int kMaxSide = 16384;

    // Called by the render pipeline after each frame.
    static void frameRendered(Renderer& renderer);
};

} // namespace engine
