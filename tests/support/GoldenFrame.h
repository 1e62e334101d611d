#pragma once
// Comparing a frame with a checked-in PNG. With SNORVY_UPDATE_GOLDENS=1 (or the older
// SNORVY_UPDATE_GOLDEN=1) the frame is written as the new golden image instead. On a mismatch
// the frame and a difference picture (differing pixels in magenta) are written to the output
// folder, and the message names both files.

#include "engine/core/render/PixelBuffer.h"

#include <string>

namespace testsupport {

struct GoldenResult {
    bool ok = false;
    std::string message;
};

struct GoldenOptions {
    std::string goldenDir; // where <name>.png lives (in the source tree)
    std::string outDir;    // where <name>.actual.png and <name>.diff.png go on a mismatch
    // Pixels whose largest channel difference exceeds this count as different; the frame matches
    // when at most maxDifferentFraction of its pixels do.
    int pixelTolerance = 24;
    double maxDifferentFraction = 0.002;
};

GoldenResult compareWithGolden(const engine::PixelBuffer& frame, const std::string& name,
                               const GoldenOptions& options);

bool updatingGoldens();

} // namespace testsupport
