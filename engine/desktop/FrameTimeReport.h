#pragma once
// For measuring a window's frames: with SNORVY_FRAME_REPORT=1 in the environment, every frame
// whose work takes longer than 20 ms is written to stderr as it happens, with its number, its
// time since the window opened, how long its engine step (drawing and present included) and its present took,
// the pictures rasterised and texts rendered in it and the screen it was on; every change of screen is
// written too, the moment the first screen is fully shown (nothing covering it and every picture at its final
// size) once, and a summary when the window closes. Off otherwise.

#include <cstdint>
#include <string>

namespace engine::desktop {

class FrameTimeReport {
public:
    FrameTimeReport();
    ~FrameTimeReport();
    FrameTimeReport(const FrameTimeReport&) = delete;
    FrameTimeReport& operator=(const FrameTimeReport&) = delete;

    bool on() const { return on_; }
    // Whether the first-screen mark is still to come (the caller asks the game only until then).
    bool awaitingFirstScreen() const { return on_ && !firstScreenShown_; }

    struct Work {
        double seconds = 0;          // events and step
        double stepSeconds = 0;      // the engine's step, drawing and present included
        double presentSeconds = 0;   // the present, part of the step
        uint64_t rasterisations = 0; // pictures rasterised into the renderer's cache
        uint64_t textRenders = 0;    // text blocks rendered
    };
    // One frame, `at` seconds after the window opened, on `screen`.
    void frame(const Work& work, double at, const std::string& screen);
    // The first screen is fully shown as of this frame.
    void firstScreenShown(double at);

private:
    bool on_ = false;
    bool firstScreenShown_ = false;
    uint64_t frames_ = 0;
    uint64_t slow_ = 0;
    double slowest_ = 0;
    double total_ = 0;
    std::string screen_;
};

} // namespace engine::desktop
