/*
 * Takes the target's local scale once, at start or at the first pose, whichever comes first, and
 * multiplies both curves by it through base().
 */
#include "fx/animation/parts/SimpleAnimationScaleXYRelative.h"

void SimpleAnimationScaleXYRelative::start() {
    takeBase();
}

void SimpleAnimationScaleXYRelative::moveToTime(float time) {
    takeBase(); // an early pose must not become the base
    SimpleAnimationScaleXY::moveToTime(time);
}

void SimpleAnimationScaleXYRelative::takeBase() {
    if (baseTaken_) return;
    engine::Transform* target = targetTransform.get();
    // The flag stays false without a target, so a later call tries again.
    if (target == nullptr) return;
    initialScale = target->localScale();
    baseTaken_ = true;
}
