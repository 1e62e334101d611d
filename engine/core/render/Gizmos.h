#pragma once
// Debug lines that components draw from their onDrawGizmos() hook, in the current colour.
//
// While the overlay is on (a developer's switch; off by default), each rendered frame asks every
// active, enabled component for its lines after the cameras and canvases have drawn, and draws
// them over the frame, two pixels wide: the lines of an object under a canvas in that canvas's
// pixels, every other line in the main camera's world. Off, nothing is asked and nothing drawn.
//
// Lines drawn outside the overlay's pass are kept until the next pass (or clear()), so a test or
// a tool can look at what an operation draws.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <vector>

namespace engine {

class Component;
class Renderer;

class Gizmos {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        bool inCanvasPixels = false;
    };

    static Color color();
    static void setColor(const Color& color);

    static void drawLine(const Vector3& from, const Vector3& to);
    static void drawRay(const Vector3& from, const Vector3& direction);
    // Three great circles (in the XY, XZ and YZ planes) of 32 segments each.
    static void drawWireSphere(const Vector3& center, float radius);

    static bool overlayEnabled();
    static void setOverlayEnabled(bool enabled);

    // The lines drawn since the last pass or clear.
    static const std::vector<Line>& lines();
    static void clear();
    // Clears, then has every active, enabled component draw its lines.
    static void collect();
    // Draws the lines over the current target; the main camera maps world lines.
    static void drawOverlay(Renderer& renderer);
};

} // namespace engine
