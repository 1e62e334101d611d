#include "fx/animation/parts/SimpleAnimationScaleRelative.h"

void SimpleAnimationScaleRelative::start() {
    takeBase();
}

void SimpleAnimationScaleRelative::moveToTime(float time) {
    // Without this a pose before the first frame scales by zero, and the base taken afterwards
    // is that zero: the target would stay invisible for good.
    takeBase();
    SimpleAnimationScale::moveToTime(time);
}

void SimpleAnimationScaleRelative::takeBase() {
    if (baseTaken_) return;
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return;
    initialScale = target->localScale();
    baseTaken_ = true;
}
