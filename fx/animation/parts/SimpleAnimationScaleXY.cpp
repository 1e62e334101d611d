/*
 * Each pose sets the target's local x and y to base() times the curve's value, so a subclass
 * changes what the curves multiply by overriding base().
 */
#include "fx/animation/parts/SimpleAnimationScaleXY.h"

#include "fx/animation/parts/PartCurves.h"

void SimpleAnimationScaleXY::CacheKeysLength() {
    xScaleKeysLength = xScale.length();
    yScaleKeysLength = yScale.length();
}

void SimpleAnimationScaleXY::moveToTime(float time) {
    partcurves::countIfNeeded(xScaleKeysLength, xScale, true);
    partcurves::countIfNeeded(yScaleKeysLength, yScale, true);
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return;
    engine::Vector3 s = target->localScale();
    const engine::Vector3 b = base();
    // The factor is the base, not the current scale, so poses do not compound: base 2 and curve
    // value 1.5 give 3 however often this runs.
    if (partcurves::present(xScaleKeysLength)) s.x = b.x * xScale.evaluate(time);
    if (partcurves::present(yScaleKeysLength)) s.y = b.y * yScale.evaluate(time);
    target->setLocalScale(s);
}
