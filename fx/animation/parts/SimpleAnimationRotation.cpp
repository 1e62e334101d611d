/*
 * Writes the curve's value as the z angle itself, so the previous z has no influence.
 */
#include "fx/animation/parts/SimpleAnimationRotation.h"

void SimpleAnimationRotation::moveToTime(float time) {
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return;
    engine::Vector3 e = target->localEulerAngles();
    e.z = zRotation.evaluate(time);
    target->setLocalEulerAngles(e);
}
