/*
 * Reads the target's local position, replaces x and y where their curves are present, and writes
 * it back with z unchanged. Derived parts can turn the values into offsets through base() and
 * relative().
 */
#include "fx/animation/parts/SimpleAnimationPosition.h"

#include "fx/animation/parts/PartCurves.h"

void SimpleAnimationPosition::CacheKeysLength() {
    xOffsetKeysLength = xOffset.length();
    yOffsetKeysLength = yOffset.length();
}

void SimpleAnimationPosition::moveToTime(float time) {
    partcurves::countIfNeeded(xOffsetKeysLength, xOffset, true);
    partcurves::countIfNeeded(yOffsetKeysLength, yOffset, true);
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return;
    engine::Vector3 p = target->localPosition();
    const engine::Vector3 from = base(p);
    // When not relative, the value is the coordinate itself; adding it to the current position
    // would shift the target further on every call.
    if (partcurves::present(xOffsetKeysLength)) p.x = (relative() ? from.x : 0.0f) + xOffset.evaluate(time);
    if (partcurves::present(yOffsetKeysLength)) p.y = (relative() ? from.y : 0.0f) + yOffset.evaluate(time);
    target->setLocalPosition(p);
}
