/*
 * Draws axis, speed and starting turn in that order, because the starting turn uses the final
 * axis; it is made in self space whatever spaceSelf says.
 */
#include "fx/motion/SpinnerBase.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "fx/motion/AxisRotation.h"

void SpinnerBase::prepareSpin() {
    if (randomAxis) axis = axisrotation::randomUnitVector();
    if (randomSpeed) speed = axisrotation::varied(speed, 0.1f);
    if (randomStart) axisrotation::rotate(*transform(), axis, engine::Random::range(0.0f, 360.0f), true);
}

void SpinnerBase::spinBy(float degrees) {
    axisrotation::rotate(*transform(), axis, degrees, spaceSelf);
}
