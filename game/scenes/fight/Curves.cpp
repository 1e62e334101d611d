/*
 * Turns lists of points into curve keys by choosing the slope on either side of each point.
 */
#include "game/scenes/fight/Curves.h"

#include <cstddef>
#include <vector>

namespace fightcurves {

engine::AnimationCurve lines(std::initializer_list<Point> points) {
    const std::vector<Point> p(points);
    engine::AnimationCurve curve;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Slopes are rise over time, so neighbouring points need different times. For (0, 0), (2,
        // 1), (3, 1) the middle key gets 0.5 in and 0 out; an end key uses its one slope on both
        // sides.
        const float in = i > 0 ? (p[i].second - p[i - 1].second) / (p[i].first - p[i - 1].first) : 0.0f;
        const float out =
            i + 1 < p.size() ? (p[i + 1].second - p[i].second) / (p[i + 1].first - p[i].first) : 0.0f;
        curve.addKey({p[i].first, p[i].second, i > 0 ? in : out, i + 1 < p.size() ? out : in});
    }
    return curve;
}

engine::AnimationCurve eased(std::initializer_list<Point> points) {
    engine::AnimationCurve curve;
    for (const Point& point : points)
        curve.addKey({point.first, point.second, 0, 0});
    return curve;
}

} // namespace fightcurves
