#pragma once
// The size of the game's window on a given display: the wanted size when it fits, otherwise the
// largest one of the same shape (the game is drawn for 9:16) whose frame, title bar included,
// fits inside the display's usable area (the screen less the desktop's panels and docks).

namespace engine::desktop {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The window manager's frame around the drawing area; zeros when none is known.
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// Never smaller than the shape's smallest useful size (90 x 160), even on a usable area too small
// for it or unknown (zero or negative).
WindowSize fitWindow(WindowSize wanted, WindowSize usable, WindowBorders borders = {});

} // namespace engine::desktop
