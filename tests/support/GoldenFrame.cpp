/*
 * Turns a picture comparison into a pass or fail result with a readable message. The environment
 * picks the mode first: the frame either becomes the golden file or is checked against the one on
 * disk. A missing golden or a different size ends the check early, with no pictures written.
 * Otherwise the difference picture is built during the comparison and saved only when too many
 * pixels differ.
 */
#include "tests/support/GoldenFrame.h"

#include "engine/core/Paths.h"
#include "engine/core/render/ImageCodec.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace testsupport {

using namespace engine;

namespace {

// The value must be exactly "1"; an unset variable, an empty one or "true" counts as off.
bool envIsOne(const char* name) {
    const char* value = std::getenv(name);
    return value && std::string(value) == "1";
}

} // namespace

bool updatingGoldens() {
    return envIsOne("SNORVY_UPDATE_GOLDENS") || envIsOne("SNORVY_UPDATE_GOLDEN");
}

GoldenResult compareWithGolden(const PixelBuffer& frame, const std::string& name,
                               const GoldenOptions& options) {
    const std::string path = Paths::join(options.goldenDir, name + ".png");
    if (updatingGoldens()) {
        Paths::ensureDir(options.goldenDir);
        bool saved = ImageCodec::savePng(frame, path);
        return {saved, saved ? "golden image written: " + path : "cannot write " + path};
    }
    auto golden = ImageCodec::load(path);
    if (!golden) return {false, "no golden image " + path + " (run with SNORVY_UPDATE_GOLDENS=1)"};
    // The sizes must agree before the loop, which uses one index for both pixel arrays.
    if (golden->width != frame.width || golden->height != frame.height)
        return {false, "size " + std::to_string(frame.width) + "x" + std::to_string(frame.height) +
                           " differs from golden " + std::to_string(golden->width) + "x" +
                           std::to_string(golden->height)};
    PixelBuffer diff(frame.width, frame.height, Color32{0, 0, 0, 255});
    size_t different = 0;
    int worst = 0;
    for (size_t i = 0; i < frame.pixels.size(); ++i) {
        const Color32 a = frame.pixels[i], b = golden->pixels[i];
        int d =
            std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        worst = std::max(worst, d);
        // At the default tolerance of 24, a difference of 24 still matches and 25 does not.
        if (d > options.pixelTolerance) {
            ++different;
            diff.pixels[i] = Color32{255, 0, 255, 255};
        } else {
            // Dividing the sum by 12 gives a quarter of the average, so white becomes 765 / 12 =
            // 63 and the magenta stands out.
            uint8_t g = static_cast<uint8_t>((a.r + a.g + a.b) / 12);
            diff.pixels[i] = Color32{g, g, g, 255};
        }
    }
    double fraction = static_cast<double>(different) / static_cast<double>(frame.pixels.size());
    GoldenResult r;
    // A 540 x 960 frame has 518400 pixels, so the default 0.002 accepts 1036 different ones and
    // fails at 1037.
    r.ok = fraction <= options.maxDifferentFraction;
    r.message = name + ": " + std::to_string(different) + " pixels differ (worst channel difference " +
                std::to_string(worst) + ")";
    if (!r.ok) {
        std::string dir =
            options.outDir.empty() ? std::filesystem::temp_directory_path().string() : options.outDir;
        Paths::ensureDir(dir);
        const std::string actual = Paths::join(dir, name + ".actual.png");
        const std::string difference = Paths::join(dir, name + ".diff.png");
        ImageCodec::savePng(frame, actual);
        ImageCodec::savePng(diff, difference);
        r.message += "; the frame is " + actual + ", the difference " + difference;
    }
    return r;
}

} // namespace testsupport
