#pragma once
// Sets its canvas's scale factor: a constant one, or one that fits a reference resolution to the
// screen, matching the width (0), the height (1) or a blend in between.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class Canvas;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1; // ConstantPixelSize
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    // The factor the canvas gets for a screen of this size.
    float factorFor(float screenWidth, float screenHeight) const;
    void apply(Canvas& canvas) const;
};

} // namespace engine
