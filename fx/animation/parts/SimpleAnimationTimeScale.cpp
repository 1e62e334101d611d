/*
 * Each pose writes the curve's value straight into the engine's global time scale.
 */
#include "fx/animation/parts/SimpleAnimationTimeScale.h"

#include "engine/core/Time.h"

void SimpleAnimationTimeScale::moveToTime(float time) {
    engine::Time::setTimeScale(lerpCurve.evaluate(time));
}
