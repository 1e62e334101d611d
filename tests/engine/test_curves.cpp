/*
 * Builds small curves and compares evaluate() with values worked out by hand. Inside the keys, two
 * neighbouring keys and their facing tangents decide the result; outside them, the pre or post
 * wrap mode first maps the time back into range. The editing tests guard what that lookup depends
 * on: keys sorted by time, with no two at the same time.
 */
#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(AnimationCurve, HermitePassesThroughKeysWithTheirTangents) {
    // Each key is time, value, inTangent, outTangent. At time 1 the outgoing slope 1 is scaled by
    // the interval 2, giving 0.125 * 2 + 0.5 = 0.75.
    AnimationCurve curve{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 1.0f, 0.0f, -2.0f}, {3.0f, 4.0f, 3.0f, 0.0f}};
    for (const Keyframe& k : curve.keys())
        EXPECT_FLOAT_EQ(curve.evaluate(k.time), k.value) << k.time;

    // Midway through [0, 2]: 0.5 v0 + 0.125 m0 + 0.5 v1 - 0.125 m1, tangents scaled by the interval.
    EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 0.5f + 0.125f * 2.0f);

    // The slope leaving a key is its outTangent; the slope arriving is the next key's inTangent.
    const float h = 1e-3f;
    // One-sided differences are needed because the slopes on either side of a key may differ, as
    // at time 2 where 0 arrives and -2 leaves.
    EXPECT_NEAR((curve.evaluate(h) - curve.evaluate(0.0f)) / h, 1.0f, 1e-2f);
    EXPECT_NEAR((curve.evaluate(2.0f + h) - curve.evaluate(2.0f)) / h, -2.0f, 2e-2f);
    EXPECT_NEAR((curve.evaluate(3.0f) - curve.evaluate(3.0f - h)) / h, 3.0f, 3e-2f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    const float inf = std::numeric_limits<float>::infinity();
    // One infinite tangent on either end is enough to make a segment a step: the first has it on
    // the leaving side, the second on the arriving side. The new value applies exactly at its key.
    AnimationCurve curve{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}, {2.0f, 9.0f, inf, 0.0f}};
    EXPECT_EQ(curve.evaluate(0.5f), 1.0f);
    EXPECT_EQ(curve.evaluate(0.999f), 1.0f);
    EXPECT_EQ(curve.evaluate(1.0f), 5.0f);
    EXPECT_EQ(curve.evaluate(1.5f), 5.0f);
    EXPECT_EQ(curve.evaluate(2.0f), 9.0f);
}

TEST(AnimationCurve, WrapModesBeforeAndAfterTheKeys) {
    // A straight line from (1, 0) to (3, 2): the value equals time - 1 inside.
    struct Case {
        WrapMode mode;
        float time, expected;
    };
    // The span is 2 long. Loop at 0.5 lands on 2.5 and gives 1.5; PingPong at 5.5 is 4.5 past the
    // start, a full 4 there and back plus 0.5, so it gives 0.5.
    const Case cases[] = {
        {WrapMode::Clamp, 0.5f, 0.0f},    {WrapMode::Clamp, -10.0f, 0.0f},  {WrapMode::Clamp, 3.5f, 2.0f},
        {WrapMode::Clamp, 100.0f, 2.0f},  {WrapMode::Loop, 3.5f, 0.5f},     {WrapMode::Loop, 6.0f, 1.0f},
        {WrapMode::Loop, 0.5f, 1.5f},     {WrapMode::Loop, -2.5f, 0.5f},    {WrapMode::PingPong, 3.5f, 1.5f},
        {WrapMode::PingPong, 5.5f, 0.5f}, {WrapMode::PingPong, 0.5f, 0.5f}, {WrapMode::PingPong, -1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::linear(1.0f, 0.0f, 3.0f, 2.0f);
        bool before = c.time < 1.0f;
        // Only the mode on the side being read may matter, so the other side gets a different one.
        WrapMode other = c.mode == WrapMode::Clamp ? WrapMode::Loop : WrapMode::Clamp;
        curve.preWrapMode = before ? c.mode : other;
        curve.postWrapMode = before ? other : c.mode;
        EXPECT_NEAR(curve.evaluate(c.time), c.expected, 1e-5f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.time;
    }
    AnimationCurve looping = AnimationCurve::linear(1.0f, 0.0f, 3.0f, 2.0f);
    looping.preWrapMode = looping.postWrapMode = WrapMode::Loop;
    // An infinite time has no remainder to wrap by, so even a looping curve returns the value at
    // the nearer end.
    EXPECT_EQ(looping.evaluate(std::numeric_limits<float>::infinity()), 2.0f);
    EXPECT_EQ(looping.evaluate(-std::numeric_limits<float>::infinity()), 0.0f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    AnimationCurve empty;
    EXPECT_EQ(empty.evaluate(0.3f), 0.0f);
    EXPECT_EQ(empty.length(), 0);

    AnimationCurve one{{2.0f, 7.0f, 5.0f, 5.0f}};
    // A single key has zero duration, so looping has no span to divide by and must return the
    // key's value.
    one.preWrapMode = one.postWrapMode = WrapMode::Loop;
    for (float t : {-5.0f, 2.0f, 2.5f, 100.0f})
        EXPECT_EQ(one.evaluate(t), 7.0f) << t;
}

TEST(AnimationCurve, KeysStaySortedWithUniqueTimes) {
    AnimationCurve curve{{2.0f, 2.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 9.0f}};
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].value, 1.0f) << "the first key given for a time wins";
    EXPECT_FLOAT_EQ(curve.duration(), 2.0f);

    // addKey returns the index where the key landed, or -1 if its time is taken. With times 0,
    // 0.5, 1 and 2 present, 3.0 lands at index 4.
    EXPECT_EQ(curve.addKey(0.5f, 4.0f), 1);
    EXPECT_EQ(curve.addKey(0.5f, 8.0f), -1);
    EXPECT_EQ(curve.addKey(3.0f, 3.0f), 4);
    EXPECT_EQ(curve.length(), 5);

    // Moving a key can change its index: from time 0.5 to 5.0 it goes from 1 to the last place, 4.
    EXPECT_EQ(curve.moveKey(1, {5.0f, 4.0f}), 4);
    EXPECT_EQ(curve.keys().back().time, 5.0f);
    EXPECT_EQ(curve.moveKey(0, {2.0f, 0.0f}), -1) << "time taken by another key";
    EXPECT_EQ(curve.keys().front().time, 0.0f) << "a refused move leaves the key where it was";
    curve.removeKey(0);
    // An index out of range is ignored, so only one of the five keys is gone.
    curve.removeKey(99);
    EXPECT_EQ(curve.length(), 4);
}

TEST(AnimationCurve, Builders) {
    AnimationCurve flat = AnimationCurve::constant(0.0f, 2.0f, 3.5f);
    for (float t : {-1.0f, 0.0f, 0.7f, 2.0f, 9.0f})
        EXPECT_FLOAT_EQ(flat.evaluate(t), 3.5f) << t;

    AnimationCurve line = AnimationCurve::linear(0.0f, 10.0f, 4.0f, 2.0f);
    for (float t : {0.0f, 0.5f, 1.0f, 2.0f, 3.3f, 4.0f})
        EXPECT_NEAR(line.evaluate(t), 10.0f - 2.0f * t, 1e-5f) << t;
    // Equal start and end times would leave a slope divided by zero; the result is one key with
    // the first value.
    AnimationCurve point = AnimationCurve::linear(1.0f, 3.0f, 1.0f, 8.0f);
    ASSERT_EQ(point.length(), 1);
    EXPECT_EQ(point.evaluate(5.0f), 3.0f);

    AnimationCurve ease = AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.evaluate(0.5f), 0.5f);
    // Flat tangents at both ends give 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(ease.evaluate(0.25f), 0.15625f) << "slower than linear at the start";
    EXPECT_FLOAT_EQ(ease.evaluate(0.75f), 0.84375f);
    EXPECT_EQ(ease.keys().front().outTangent, 0.0f);
    EXPECT_EQ(ease.keys().back().inTangent, 0.0f);
}
