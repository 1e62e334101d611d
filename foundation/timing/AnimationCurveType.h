/*
 * Selects the easing curve that AnimationHelper::curveWithType returns.
 */
#pragma once

enum class AnimationCurveType {
    linear = 0,
    easeInEaseOut = 1,
    easeIn = 2,
    easeOut = 3,
    ring = 4,
    bounce = 5,
    overshoot = 6
};
