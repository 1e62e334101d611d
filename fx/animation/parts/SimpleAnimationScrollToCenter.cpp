/*
 * Each setDirection call plans a scroll from the container's current local position, and
 * moveToTime then places the container along that plan by the curve's value.
 */
#include "fx/animation/parts/SimpleAnimationScrollToCenter.h"

#include "foundation/timing/AnimationHelper.h"

void SimpleAnimationScrollToCenter::setDirection(bool forward) {
    currentDirectionForward = forward;
    engine::Transform* container = scrollContainer.get();
    if (container == nullptr) return;
    scrollStart = container->localPosition();
    // Set as soon as a start is known, even when a marker is missing; the destination then equals
    // the start.
    planned_ = true;
    // Only y will differ from the start: a centre at y 5 and a child at y 2 add 3 to it.
    scrollDestination = scrollStart;
    engine::Transform* centre = centerPoint.get();
    engine::Transform* chosen = objectToPutInCenter.get();
    // Without both markers there is nowhere to scroll to: stay put.
    if (centre != nullptr && chosen != nullptr)
        scrollDestination.y += centre->position().y - chosen->position().y;
}

void SimpleAnimationScrollToCenter::moveToTime(float time) {
    engine::Transform* container = scrollContainer.get();
    if (container == nullptr || !currentDirectionForward || !planned_) return;
    container->setLocalPosition(
        AnimationHelper::lerpNoClamp(scrollStart, scrollDestination, movementCurve.evaluate(time)));
}
