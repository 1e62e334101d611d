/*
 * Works out a canvas's scale factor from the screen or camera viewport size and stores it in the
 * canvas.
 */
#include "engine/core/ui/CanvasScaler.h"

#include "engine/core/Mathf.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Screen.h"
#include "engine/core/ui/Canvas.h"

#include <cmath>

namespace engine {

float CanvasScaler::factorFor(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // A size of zero or less has no usable logarithm, so the canvas stays unscaled.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    // Blending in log space treats doubling and halving alike.
    float logW = std::log2(w / referenceResolution.x);
    float logH = std::log2(h / referenceResolution.y);
    float m = Mathf::clamp01(matchWidthOrHeight);
    // With reference 800 by 600, a 1600 by 600 screen gives logs 1 and 0; a match of 0.5 blends
    // them to 0.5, a factor of about 1.41.
    return std::pow(2.0f, logW + (logH - logW) * m);
}

void CanvasScaler::apply(Canvas& canvas) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (Camera* cam = canvas.drawingCamera()) {
        w = cam->pixelRect().width;
        h = cam->pixelRect().height;
    }
    canvas.setScaleFactor(factorFor(w, h));
}

} // namespace engine
