#pragma once
// A small copy of the frame just drawn, for tools that keep the last seconds of the screen (the
// autotest bot's capture). Nothing is encoded here: the caller keeps raw pixels and decides when
// they are worth a file.
//
// The runner installs the grabber; without one every grab answers false. Grab after the frame
// has been drawn (an end-of-frame routine).

#include "engine/core/render/PixelBuffer.h"

#include <functional>

namespace engine {

class FrameGrab {
public:
    // Fills `out` (reusing its storage) with the frame scaled to width x height.
    using Grabber = std::function<bool(int width, int height, PixelBuffer& out)>;

    static void install(Grabber grabber);
    static void uninstall();
    static bool installed();
    // False (and `out` untouched) without a grabber, for a size below 1, or when it fails.
    static bool grab(int width, int height, PixelBuffer& out);
};

} // namespace engine
