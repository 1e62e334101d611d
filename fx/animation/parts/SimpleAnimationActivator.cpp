/*
 * Evaluates the curve at the given time and calls setActive() only when the target's state
 * differs.
 */
#include "fx/animation/parts/SimpleAnimationActivator.h"

void SimpleAnimationActivator::moveToTime(float time) {
    engine::GameObject* target = targetObject.get();
    if (target == nullptr) return;
    const bool show = activationCurve.evaluate(time) > 0.5f;
    if (show != target->activeSelf()) target->setActive(show);
}
