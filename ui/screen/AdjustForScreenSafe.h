#pragma once
// For a rectangle inside the screen-safe root that must still fill the whole screen (backgrounds,
// full-screen dimmers): undoes the root's television shrink and, on a notched phone, pushes its
// edges back out to the screen's edges (or further in, when told not to adhere to the screen).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

class AdjustForScreenSafe : public engine::Component {
public:
    engine::Handle<engine::RectTransform> myRect;
    float screenPercentage = 1;
    float scale = 1;
    bool adhereToScreenSpace = true;

    void start() override;

    // Moves the edges by half of each inset, divided by the rectangle's own scale (and the top and
    // bottom also by the menu's vertical scale factor): outward when inverted.
    void SetiPhoneXSafeArea(engine::RectTransform* theRect, bool invert);
    // Adds to the rectangle's current edge offsets.
    static void SetRect(engine::RectTransform* theRect, float left, float top, float right, float bottom);

    // The shrink-undoing scale for a root scale: 1 ÷ shrink plus a little, so the child slightly
    // overfills the screen rather than leave a seam; 1 for no shrink.
    static float compensatingScale(float screenPercentage);
};
