#include "game/scenes/Curves.h"

#include "foundation/timing/AnimationHelper.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

AnimationCurve curve(std::initializer_list<Keyframe> keys) {
    AnimationCurve c;
    for (const Keyframe& k : keys)
        c.addKey(k);
    return c;
}

} // namespace

void setAnimationCurves(AnimationHelper& helper) {
    // Keyframe: time, value, in tangent, out tangent.
    helper.linear = curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    helper.easeInEaseOut = curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    helper.easeIn = curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    helper.easeOut = curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    // A bell struck: up fast, then a dying wobble around the end value.
    helper.ring = curve({{0, 0, 4, 4},
                         {0.3f, 1.12f, 0, 0},
                         {0.5f, 0.92f, 0, 0},
                         {0.68f, 1.04f, 0, 0},
                         {0.84f, 0.985f, 0, 0},
                         {1, 1, 0, 0}});
    // A ball dropped on the end value: falls, hits, bounces lower each time.
    helper.bounce = curve({{0, 0, 0, 0},
                           {0.36f, 1, 5.5f, -3},
                           {0.55f, 0.75f, 0, 0},
                           {0.73f, 1, 3, -2},
                           {0.83f, 0.93f, 0, 0},
                           {0.92f, 1, 1.5f, -1},
                           {0.96f, 0.985f, 0, 0},
                           {1, 1, 0.5f, 0}});
    // Past the end value, then back.
    helper.overshoot = curve({{0, 0, 3, 3}, {0.65f, 1.1f, 0, 0}, {1, 1, 0, 0}});
}
