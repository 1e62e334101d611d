#pragma once
// For measuring a window's frames: with SNORVY_FRAME_REPORT=1 in the environment, every frame
// whose work takes longer than 20 ms is written to stderr as it happens, with its number and how
// long its engine step (drawing and present included) took, and a summary when the window
// closes. Off otherwise.

#include <cstdint>

namespace engine::desktop {

class FrameTimeReport {
public:
    FrameTimeReport();
    ~FrameTimeReport();
    FrameTimeReport(const FrameTimeReport&) = delete;
    FrameTimeReport& operator=(const FrameTimeReport&) = delete;

    // One frame's work (events and step), in seconds, and the step's part of it.
    void frame(double seconds, double stepSeconds);

private:
    bool on_ = false;
    uint64_t frames_ = 0;
    uint64_t slow_ = 0;
    double slowest_ = 0;
    double total_ = 0;
};

} // namespace engine::desktop
