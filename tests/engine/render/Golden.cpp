/*
 * Compares a rendered frame pixel by pixel with a stored PNG and, when too many pixels differ,
 * writes the frame and a picture of the differences. With SNORVY_UPDATE_GOLDEN set to 1 it stores
 * the frame as the new golden image instead and compares nothing.
 */
#include "Golden.h"

#include "engine/core/Paths.h"
#include "engine/core/render/ImageCodec.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace rendertest {

using namespace engine;

GoldenResult compareWithGolden(const PixelBuffer& frame, const std::string& name, int tolerance,
                               double maxFraction) {
    const std::string path = std::string(SNORVY_GOLDEN_DIR) + "/" + name + ".png";
    const char* update = std::getenv("SNORVY_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        bool saved = ImageCodec::savePng(frame, path);
        return {saved, saved ? "golden image written: " + path : "cannot write " + path};
    }
    auto golden = ImageCodec::load(path);
    if (!golden) return {false, "no golden image " + path + " (run with SNORVY_UPDATE_GOLDEN=1)"};
    // The loop below uses one index for both images, so the sizes must agree first.
    if (golden->width != frame.width || golden->height != frame.height)
        return {false, "size " + std::to_string(frame.width) + "x" + std::to_string(frame.height) +
                           " differs from golden"};
    PixelBuffer diff(frame.width, frame.height, Color32{0, 0, 0, 255});
    size_t different = 0;
    int worst = 0;
    for (size_t i = 0; i < frame.pixels.size(); ++i) {
        const Color32 a = frame.pixels[i], b = golden->pixels[i];
        int d =
            std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        worst = std::max(worst, d);
        // A difference equal to the tolerance still passes.
        if (d > tolerance) {
            ++different;
            diff.pixels[i] = Color32{255, 0, 255, 255};
        } else {
            // A quarter of the pixel's average brightness, so white (765 / 12) becomes 63 and the
            // magenta pixels stand out.
            uint8_t g = static_cast<uint8_t>((a.r + a.g + a.b) / 12);
            diff.pixels[i] = Color32{g, g, g, 255};
        }
    }
    double fraction = static_cast<double>(different) / static_cast<double>(frame.pixels.size());
    GoldenResult r;
    // With a limit of 0.002, a 540 x 960 frame of 518400 pixels may have 1036 differing ones.
    r.ok = fraction <= maxFraction;
    r.message = name + ": " + std::to_string(different) + " pixels differ (worst channel difference " +
                std::to_string(worst) + ")";
    if (!r.ok) {
        const char* out = std::getenv("RENDER_TEST_OUT");
        // An unset or empty variable falls back to the temporary directory.
        std::string dir = out && *out ? out : std::filesystem::temp_directory_path().string();
        Paths::ensureDir(dir);
        ImageCodec::savePng(frame, Paths::join(dir, name + ".actual.png"));
        ImageCodec::savePng(diff, Paths::join(dir, name + ".diff.png"));
        r.message += "; frame and difference written to " + dir;
    }
    return r;
}

} // namespace rendertest
