#pragma once
// Runs the engine in an SDL2 window: real frame times at the target frame rate, mouse and touch
// as touches, Escape as the back key, focus loss and minimising as pause, closing as quit.

#include "engine/core/Engine.h"

#include <functional>
#include <string>

namespace engine::desktop {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Snorvy Quest";
    // Whether the game still covers the screen while it starts (asked each frame until the first
    // screen is up), and for the frame report (SNORVY_FRAME_REPORT=1) the name of the screen
    // showing (asked only while the report is on).
    std::function<bool()> stillStarting;
    std::function<std::string()> screenName;
};

// True when a window can be opened here (a display is present and SDL's video starts).
bool displayAvailable();

// Returns the process exit code.
int run(Engine& engine, const WindowOptions& options);

} // namespace engine::desktop
