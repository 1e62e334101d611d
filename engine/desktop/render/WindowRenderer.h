#pragma once
// The SDL renderer of a game window. With a graphics device, SDL's accelerated renderer with
// vertical sync. Without one (no render node under /dev/dri: a virtual display, a machine with
// no GPU), OpenGL would be Mesa's software rasteriser, which costs some 60 MB for its code
// generator, a thread per core, a copy of every texture and a present that waits for all those
// threads; there SDL's software renderer is used, and the engine draws straight onto the
// window's surface, several times faster.

#include <SDL.h>

namespace engine::desktop {

struct WindowRenderer {
    SDL_Renderer* renderer = nullptr; // owned by the caller; nullptr when none could be made
    bool software = false;            // the software renderer: draw straight onto the window
};

WindowRenderer createWindowRenderer(SDL_Window* window, bool vsync);

// Whether this machine has a graphics device SDL's accelerated renderer would draw on.
bool hasGraphicsDevice();

} // namespace engine::desktop
