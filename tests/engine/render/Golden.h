/*
 * Binds the shared golden-frame comparison to this fixture's image folder, default tolerances and
 * the output folder named by RENDER_TEST_OUT.
 */
#pragma once
// The render fixture's golden frames, in tests/engine/render/golden/.

#include "tests/support/GoldenFrame.h"

#include <cstdlib>
#include <string>

namespace rendertest {

using testsupport::GoldenResult;

inline GoldenResult compareWithGolden(const engine::PixelBuffer& frame, const std::string& name,
                                      int pixelTolerance = 24, double maxDifferentFraction = 0.002) {
    // getenv gives null for an unset variable, which is passed on as an empty string.
    const char* out = std::getenv("RENDER_TEST_OUT");
    return testsupport::compareWithGolden(
        frame, name, {SNORVY_GOLDEN_DIR, out ? out : "", pixelTolerance, maxDifferentFraction});
}

} // namespace rendertest
