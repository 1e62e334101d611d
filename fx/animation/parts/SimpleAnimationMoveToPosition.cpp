/*
 * Places the target between the two markers if the current direction is enabled and all three
 * transforms exist; otherwise the target stays where it is.
 */
#include "fx/animation/parts/SimpleAnimationMoveToPosition.h"

#include "foundation/timing/AnimationHelper.h"

void SimpleAnimationMoveToPosition::moveToTime(float time) {
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return;
    if (currentDirectionForward ? !playsForward : !playsReverse) return;
    engine::Transform* from = startPoint.get();
    engine::Transform* to = endPoint.get();
    if (from == nullptr || to == nullptr) return; // a scene without markers would otherwise crash
    // A curve value of 1.2 lands a fifth of the distance beyond endPoint.
    target->setPosition(
        AnimationHelper::lerpNoClamp(from->position(), to->position(), movementCurve.evaluate(time)));
}
