#include "engine/desktop/FrameTimeReport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine::desktop {

namespace {
constexpr double kSlowSeconds = 0.020;
}

FrameTimeReport::FrameTimeReport() {
    const char* value = std::getenv("SNORVY_FRAME_REPORT");
    on_ = value != nullptr && std::strcmp(value, "1") == 0;
}

FrameTimeReport::~FrameTimeReport() {
    if (!on_ || frames_ == 0) return;
    std::fprintf(stderr, "[FrameTimeReport] %llu frames, mean %.2f ms, slowest %.2f ms, %llu over %.0f ms\n",
                 static_cast<unsigned long long>(frames_), total_ / static_cast<double>(frames_) * 1000.0,
                 slowest_ * 1000.0, static_cast<unsigned long long>(slow_), kSlowSeconds * 1000.0);
}

void FrameTimeReport::frame(double seconds, double stepSeconds) {
    if (!on_) return;
    ++frames_;
    total_ += seconds;
    if (seconds > slowest_) slowest_ = seconds;
    if (seconds <= kSlowSeconds) return;
    ++slow_;
    std::fprintf(stderr, "[FrameTimeReport] frame %llu took %.1f ms (step %.1f ms)\n",
                 static_cast<unsigned long long>(frames_), seconds * 1000.0, stepSeconds * 1000.0);
}

} // namespace engine::desktop
