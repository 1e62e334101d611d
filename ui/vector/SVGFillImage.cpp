/*
 * Turns a clamped amount into a local x position, and repeats this from the gizmo callback as an
 * editor preview.
 */
#include "ui/vector/SVGFillImage.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

void SVGFillImage::updateDisplay(float fillValue) {
    fillAmount = std::clamp(fillValue, 0.0f, 1.0f);
    engine::Transform* t = transform();
    if (t == nullptr) return;
    // Starting from the current position keeps y and z. With startX 10 and endX 50, an amount of
    // 0.5 gives x = 30.
    pos = t->localPosition();
    pos.x = startX + std::fabs(endX - startX) * fillAmount;
    t->setLocalPosition(pos);
}

void SVGFillImage::onDrawGizmos() {
    if (engine::Application::isEditor() && !engine::Application::isPlaying() && updateGizmo)
        updateDisplay(fillAmount);
}
