#pragma once
// Comparing a frame with a checked-in PNG. SNORVY_UPDATE_GOLDEN=1 writes the frame as the new
// golden image instead. On a mismatch the frame and a difference picture are written to
// $RENDER_TEST_OUT for a look.

#include "engine/core/render/PixelBuffer.h"

#include <string>

namespace rendertest {

struct GoldenResult {
    bool ok = false;
    std::string message;
};

// Pixels whose largest channel difference exceeds `pixelTolerance` count as different; the
// frame matches when at most `maxDifferentFraction` of its pixels do.
GoldenResult compareWithGolden(const engine::PixelBuffer& frame, const std::string& name,
                               int pixelTolerance = 24, double maxDifferentFraction = 0.002);

} // namespace rendertest
