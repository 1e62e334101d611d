/*
 * Sets the image's colour from a weight clamped before the blend, so a curve value of 1.3 gives
 * color02.
 */
#include "fx/animation/parts/SimpleAnimationColorLerp.h"

#include <algorithm>

void SimpleAnimationColorLerp::moveToTime(float time) {
    engine::Image* target = targetImage.get();
    if (target == nullptr) return;
    const float k = std::clamp(lerpCurve.evaluate(time), 0.0f, 1.0f);
    target->setColor(engine::Color::lerpUnclamped(color01, color02, k));
}
