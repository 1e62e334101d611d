#pragma once
// Sits on the root rectangle of the menu interface: shrinks the whole interface on television
// boxes, whose screens may cut off the edges (overscan), and insets it from a notched phone's
// unsafe edges. The components that must still fill the screen read its scale to undo the shrink.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

class ScreenSafeController : public engine::Component {
public:
    float AmazonTVShrinkPercentage = 0.95f;
    float GoogleTVShrinkPercentage = 0.95f;
    engine::Handle<engine::RectTransform> myRect;
    float scale = 1;
    int invertMultiplier = 1;

    void start() override;

    // The shrink in force. Decided on first use, so a compensating component that starts before
    // this one still reads the device's value rather than the default.
    float shrinkScale();

    // Replaces the rectangle's edge offsets with half of each safe-area inset: inward, or outward
    // when inverted.
    void SetiPhoneXSafeArea(engine::RectTransform* theRect, bool invert);
    static void SetRect(engine::RectTransform* theRect, float left, float top, float right, float bottom);

    // The scene's controller (through the menu controller), or none.
    static ScreenSafeController* current();
    // The scene controller's shrink, or 1 without one.
    static float currentScale();

private:
    void decideScale();
    bool scaleDecided_ = false;
};
