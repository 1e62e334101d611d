/*
 * Reads the capture options from the command line and saves the due frames of a run as PNG files.
 * frameDrawn makes the folder at the first due frame, and the first failure ends capturing for
 * good; the headless runner turns failed() into its exit code.
 */
#include "engine/headless/render/FrameCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/headless/render/SoftwareRenderer.h"

#include <charconv>
#include <cstdio>

namespace engine::headless {

std::optional<CaptureOptions> CaptureOptions::fromArguments(const std::vector<std::string_view>& args) {
    std::optional<CaptureOptions> out;
    // Kept apart from `out`, so --capture-every counts whether it comes before or after --capture.
    int every = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--capture") {
            // A following option is not taken for the folder: in "--capture --capture-every 5" the
            // first is logged as an error and the second is still read on the next turn.
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].substr(0, 2) == "--") {
                Log::error("FrameCapture: --capture needs a folder");
                continue;
            }
            out = CaptureOptions{std::string(args[i + 1]), 1};
            ++i;
        } else if (args[i] == "--capture-every") {
            int k = 0;
            std::string_view v = i + 1 < args.size() ? args[i + 1] : std::string_view{};
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), k);
            // The whole text must be the number: for "5x" parsing stops at the x, short of the
            // end. A rejected value is not skipped, so an option standing there is still read.
            if (ec != std::errc() || p != v.data() + v.size() || k < 1) {
                Log::error("FrameCapture: --capture-every needs a whole number of at least 1, not '" +
                           std::string(v) + "'; capturing every frame");
                k = 1;
            } else {
                ++i;
            }
            every = k;
        }
    }
    if (out) out->every = every;
    return out;
}

FrameCapture::FrameCapture(CaptureOptions options) : options_(std::move(options)) {
    if (options_.every < 1) options_.every = 1;
}

void FrameCapture::frameDrawn(SoftwareRenderer& renderer, uint64_t frameNumber) {
    // With every = 3, frames 1, 4 and 7 are due, as (4 - 1) % 3 is 0. Frame 0 is ruled out first
    // because the unsigned subtraction would wrap.
    if (failed_ || frameNumber == 0 || (frameNumber - 1) % static_cast<uint64_t>(options_.every) != 0) return;
    if (!ready_) {
        if (!Paths::ensureDir(options_.directory)) {
            Log::error("FrameCapture: cannot create " + options_.directory + "; not capturing");
            failed_ = true;
            return;
        }
        ready_ = true;
    }
    char name[32];
    // The number counts files, not frames: with every = 3, frame 4 becomes frame_00002.png.
    std::snprintf(name, sizeof name, "frame_%05d.png", written_ + 1);
    if (!renderer.saveFrame(Paths::join(options_.directory, name))) {
        failed_ = true; // a full disk fails every later frame too; say it once
        return;
    }
    ++written_;
}

} // namespace engine::headless
