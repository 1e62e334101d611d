/*
 * Stores the target's angles once and sets z to the stored angle plus the curve's value: 30 stored
 * and 15 from the curve give 45 on every call.
 */
#include "fx/animation/parts/SimpleAnimationRotationRelative.h"

void SimpleAnimationRotationRelative::start() {
    takeBase();
}

void SimpleAnimationRotationRelative::moveToTime(float time) {
    takeBase(); // an early pose must not become the base
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return;
    // x and y come from the current angles, not the stored ones.
    engine::Vector3 e = target->localEulerAngles();
    e.z = initialRotation.z + zRotation.evaluate(time);
    target->setLocalEulerAngles(e);
}

void SimpleAnimationRotationRelative::takeBase() {
    if (baseTaken_) return;
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return;
    initialRotation = target->localEulerAngles();
    baseTaken_ = true;
}
