#pragma once
// The drift shared by the floating components: each axis of a local position rides its own sine
// wave, and a fresh float gets its speeds and sizes varied a little so neighbours drift apart.

#include "engine/core/Vector.h"
#include "foundation/helpers/SinCosLUT.h"
#include "fx/motion/AxisRotation.h"

namespace floatwave {

// Each axis varied by up to fraction of itself, drawn in x, y, z order.
inline engine::Vector3 variedAxes(engine::Vector3 v, float fraction) {
    return {axisrotation::varied(v.x, fraction), axisrotation::varied(v.y, fraction),
            axisrotation::varied(v.z, fraction)};
}

// The position at phase of a float about origin.
inline engine::Vector3 positionAt(const SinCosLUT& lut, float phase, engine::Vector3 speed,
                                  engine::Vector3 magnitude, engine::Vector3 origin) {
    return {lut.Sin(phase * speed.x) * magnitude.x + origin.x,
            lut.Sin(phase * speed.y) * magnitude.y + origin.y,
            lut.Sin(phase * speed.z) * magnitude.z + origin.z};
}

} // namespace floatwave
