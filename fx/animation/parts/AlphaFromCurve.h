#pragma once
// The alpha of a colour from a curve; red, green and blue stay.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"

namespace partcurves {
inline engine::Color withAlpha(engine::Color c, const engine::AnimationCurve& alpha, float time) {
    c.a = alpha.evaluate(time);
    return c;
}
} // namespace partcurves
