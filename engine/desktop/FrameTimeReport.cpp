/*
 * Counts and times the frames handed to it and writes the slow ones, screen changes, the first
 * full showing and a closing summary to stderr. The constructor decides once whether it is on;
 * when off, the reporting calls return at once. Totals build up in frame() and are printed by the
 * destructor.
 */
#include "engine/desktop/FrameTimeReport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine::desktop {

namespace {
constexpr double kSlowSeconds = 0.020;

// The pointer may refer into the given string and must not outlive it.
const char* named(const std::string& screen) {
    return screen.empty() ? "(none)" : screen.c_str();
}
} // namespace

FrameTimeReport::FrameTimeReport() {
    const char* value = std::getenv("SNORVY_FRAME_REPORT");
    // Only the exact value 1 turns it on.
    on_ = value != nullptr && std::strcmp(value, "1") == 0;
}

FrameTimeReport::~FrameTimeReport() {
    // Without frames the mean would divide by zero.
    if (!on_ || frames_ == 0) return;
    std::fprintf(stderr, "[FrameTimeReport] %llu frames, mean %.2f ms, slowest %.2f ms, %llu over %.0f ms\n",
                 static_cast<unsigned long long>(frames_), total_ / static_cast<double>(frames_) * 1000.0,
                 slowest_ * 1000.0, static_cast<unsigned long long>(slow_), kSlowSeconds * 1000.0);
}

void FrameTimeReport::frame(const Work& work, double at, const std::string& screen) {
    if (!on_) return;
    ++frames_;
    total_ += work.seconds;
    if (work.seconds > slowest_) slowest_ = work.seconds;
    // screen_ starts empty, so the first named screen is reported as a change from (none).
    if (screen != screen_) {
        std::fprintf(stderr, "[FrameTimeReport] frame %llu at %.3f s: screen %s (was %s)\n",
                     static_cast<unsigned long long>(frames_), at, named(screen), named(screen_));
        screen_ = screen;
    }
    // The totals above already include this frame. Exactly 20 ms is not slow; 20.1 ms is.
    if (work.seconds <= kSlowSeconds) return;
    ++slow_;
    std::fprintf(stderr,
                 "[FrameTimeReport] frame %llu at %.3f s took %.1f ms (step %.1f ms, present %.1f ms, "
                 "%llu pictures rasterised, %llu texts rendered) on %s\n",
                 static_cast<unsigned long long>(frames_), at, work.seconds * 1000.0,
                 work.stepSeconds * 1000.0, work.presentSeconds * 1000.0,
                 static_cast<unsigned long long>(work.rasterisations),
                 static_cast<unsigned long long>(work.textRenders), named(screen_));
}

void FrameTimeReport::firstScreenShown(double at) {
    // Later calls change nothing, so the mark is written once per report.
    if (!on_ || firstScreenShown_) return;
    firstScreenShown_ = true;
    // The wall clock too, so a script that noted when it started the program can tell the launch
    // time from it.
    const double unixSeconds =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::fprintf(stderr,
                 "[FrameTimeReport] first screen fully shown: frame %llu at %.3f s (unix time %.3f) on %s\n",
                 static_cast<unsigned long long>(frames_), at, unixSeconds, named(screen_));
}

} // namespace engine::desktop
