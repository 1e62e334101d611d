#pragma once
// Runs the engine without a display: fixed 1/60 s frames, for a given number of frames (as fast as
// the CPU allows) or until SIGINT/SIGTERM (at real time, unless asked for full speed).

#include "engine/core/Engine.h"

#include <functional>
#include <string>

namespace engine::headless {

struct RunOptions {
    long frames = -1; // -1: until interrupted or Application::quit()
    // A run without a frame count keeps to real time (its clocks would race otherwise) unless
    // asked for full speed; a counted run goes as fast as it can.
    bool fullSpeed = false;
    float frameSeconds = 1.0f / 60.0f;
    int width = 540;
    int height = 960;
    std::string captureDir; // empty: no frame capture
    int captureEvery = 1;
};

// Returns the process exit code.
int run(Engine& engine, const RunOptions& options);

} // namespace engine::headless
