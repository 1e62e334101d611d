#pragma once
// The screen the game draws to: its size in pixels (set by the back end; 540 x 960 until one
// does), its density and the safe area that avoids notches. Screen coordinates have their origin
// at the bottom-left corner with y growing upwards, like touches and the mouse.
//
// The game may say which shapes it can be drawn in. On an output (a window) of another shape the
// screen is the largest area of the nearest allowed shape in the output's middle, with black
// bars round it; the screen's size is that area's, and the back end places input and drawing in it.

#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/core/render/RectInt.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The full screen unless the back end says otherwise.
    static Rect safeArea();

    // Width over height; 0 leaves that side open. Both open by default.
    static void setShapeRange(float narrowest, float widest);
    // The area of an output of that size the screen takes (pixels from the output's top-left).
    static RectInt areaIn(PixelSize output);
    // The area the screen took in the output the last time it was fitted.
    static RectInt areaInOutput();
    // A point of the output (pixels, y upwards from its bottom-left) in screen coordinates.
    static Vector2 fromOutput(Vector2 outputPoint);

    // Back-end side.
    static void setSize(int width, int height);
    // Fits the screen into an output of that size: the size becomes the area's; returns the area.
    static RectInt fitInto(PixelSize output);
    static void setDpi(float dpi);
    static void setSafeArea(const Rect& area);
    static void reset();
};

} // namespace engine
