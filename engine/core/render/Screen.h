#pragma once
// The screen the game draws to: its size in pixels (set by the back end; 540 x 960 until one
// does), its density and the safe area that avoids notches. Screen coordinates have their origin
// at the bottom-left corner with y growing upwards, like touches and the mouse.

#include "engine/core/Rect.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The full screen unless the back end says otherwise.
    static Rect safeArea();

    // Back-end side.
    static void setSize(int width, int height);
    static void setDpi(float dpi);
    static void setSafeArea(const Rect& area);
    static void reset();
};

} // namespace engine
