#pragma once
// Short ways to write the fight's animation curves: (time, value) points joined by straight
// lines, or by eased ones that rest at every point.

#include "engine/core/AnimationCurve.h"

#include <initializer_list>
#include <utility>

namespace fightcurves {

using Point = std::pair<float, float>;

engine::AnimationCurve lines(std::initializer_list<Point> points);
engine::AnimationCurve eased(std::initializer_list<Point> points);

} // namespace fightcurves
