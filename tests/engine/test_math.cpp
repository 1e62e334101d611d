/*
 * Checks the engine's scalar helpers, its two vector types and Rect against values worked out by
 * hand. Tables cover wrapping and rounding, where sign and halves matter; the other tests go
 * through single calls. Besides ordinary results they fix the edge behaviour callers can rely on:
 * empty ranges, zero vectors, values beyond int and rectangles of negative size. The functions
 * under test keep no state between calls here, so the tests can run in any order.
 */
#include "engine/core/Mathf.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using engine::Mathf;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(Mathf, RepeatAndPingPongWrapNegativeTimesToo) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // For t = 2.5 and length 2, repeat leaves 0.5 while pingPong is on its way back, at 4 - 2.5 =
    // 1.5. For t = -0.5, repeat counts back from the length to 1.5, where a plain fmod would give
    // -0.5.
    const Case cases[] = {
        {0.0f, 2.0f, 0.0f, 0.0f},  {0.5f, 2.0f, 0.5f, 0.5f}, {2.5f, 2.0f, 0.5f, 1.5f},
        {3.0f, 2.0f, 1.0f, 1.0f},  {4.5f, 2.0f, 0.5f, 0.5f}, {-0.5f, 2.0f, 1.5f, 0.5f},
        {-2.5f, 2.0f, 1.5f, 1.5f}, {7.0f, 3.0f, 1.0f, 1.0f}, {5.0f, 3.0f, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::repeat(c.t, c.length), c.repeat) << "t=" << c.t << " length=" << c.length;
        EXPECT_FLOAT_EQ(Mathf::pingPong(c.t, c.length), c.pingPong) << "t=" << c.t << " length=" << c.length;
    }
    // A zero length has no range to wrap into, and the result must be 0 and not NaN.
    EXPECT_EQ(Mathf::repeat(5.0f, 0.0f), 0.0f);
}

TEST(Mathf, RoundingHalvesGoToEvenAndOutOfRangeSaturates) {
    struct Case {
        float f;
        int round, floor, ceil;
    };
    // Halves go to the even neighbour: 0.5 and -0.5 give 0, while 1.5 and 2.5 both give 2. Floor
    // and ceil move by direction, not towards zero, so -1.5 floors to -2 and ceils to -1.
    const Case cases[] = {
        {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2}, {2.5f, 2, 2, 3},     {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1}, {2.4f, 2, 2, 3}, {-2.6f, -3, -3, -2}, {3.0f, 3, 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::roundToInt(c.f), c.round) << c.f;
        EXPECT_EQ(Mathf::floorToInt(c.f), c.floor) << c.f;
        EXPECT_EQ(Mathf::ceilToInt(c.f), c.ceil) << c.f;
    }
    // Converting a float outside int's range is undefined in C++, so these values must be caught
    // before the cast; they stop at the nearest limit, and NaN becomes 0.
    EXPECT_EQ(Mathf::roundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::roundToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::floorToInt(NAN), 0);
    EXPECT_EQ(Mathf::ceilToInt(INFINITY), INT_MAX);
}

TEST(Mathf, InterpolationClampsAndHandlesEmptyRanges) {
    EXPECT_FLOAT_EQ(Mathf::lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::lerp(10.0f, 20.0f, -1.0f), 10.0f);
    // The unclamped form carries on past the end: 10 + 2 * (20 - 10) = 30.
    EXPECT_FLOAT_EQ(Mathf::lerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_FLOAT_EQ(Mathf::inverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::inverseLerp(10.0f, 20.0f, 25.0f), 1.0f);
    // A falling range works too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::inverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    // Equal ends would divide by zero, so the result is 0.
    EXPECT_EQ(Mathf::inverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::smoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::smoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::smoothStep(0.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(1.0f, 2.0f, 0.25f), 1.25f);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(1.0f, 2.0f, 5.0f), 2.0f);
    // The step is given as a positive amount and taken towards the target, here downwards from 1
    // to 0.5.
    EXPECT_FLOAT_EQ(Mathf::moveTowards(1.0f, -2.0f, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::clamp(7, 0, 5), 5);
    // The shorter way round crosses 360, so 350 to 10 is +20 and not -340; the reverse has the
    // opposite sign.
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(10.0f, 350.0f), -20.0f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.001f));
    // A gap of 0.5 counts as equal at a million, while 0.001 at one does not: the tolerance grows
    // with the values.
    EXPECT_TRUE(Mathf::approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::approximately(0.0f, 0.0f));
    // Near zero the tolerance shrinks as well, so even 1e-20 is told apart from 0.
    EXPECT_FALSE(Mathf::approximately(0.0f, 1e-20f));
}

TEST(Vector, ArithmeticNormalisationAndConversion) {
    Vector2 a{3.0f, 4.0f};
    EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
    EXPECT_EQ(a.normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero()) << "no NaN from a zero vector";
    EXPECT_EQ(a * 2.0f - Vector2::one(), Vector2(5.0f, 7.0f));
    EXPECT_EQ(a / 2.0f, Vector2(1.5f, 2.0f));
    EXPECT_FLOAT_EQ(Vector2::dot(a, Vector2::right()), 3.0f);
    EXPECT_FLOAT_EQ(Vector2::distance(a, Vector2::zero()), 5.0f);
    EXPECT_EQ(Vector2::lerp(Vector2::zero(), a, 5.0f), a) << "lerp clamps its fraction";
    EXPECT_EQ(Vector2::lerpUnclamped(Vector2::zero(), a, 2.0f), Vector2(6.0f, 8.0f));
    // The vector has length 5, so a step of 1 covers a fifth of it: (3/5, 4/5).
    EXPECT_EQ(Vector2::moveTowards(Vector2::zero(), a, 1.0f), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::moveTowards(Vector2::zero(), a, 10.0f), a) << "never overshoots";

    // A Vector2 turns into a Vector3 implicitly with z = 0, while the way back needs a cast
    // because it drops z.
    Vector3 b = a;
    EXPECT_EQ(b, Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
    // Right cross up giving forward fixes the sign convention of the cross product.
    EXPECT_EQ(Vector3::cross(Vector3::right(), Vector3::up()), Vector3::forward());
    // The length is sqrt(1 + 4 + 4) = 3, so scaling the unit vector by 3 must bring back the
    // original.
    EXPECT_EQ(Vector3(1.0f, 2.0f, 2.0f).normalized() * 3.0f, Vector3(1.0f, 2.0f, 2.0f));
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_FLOAT_EQ(Vector3::distance(Vector3::one(), Vector3::zero()), std::sqrt(3.0f));
    EXPECT_EQ(b + Vector2(1.0f, 1.0f), Vector3(4.0f, 5.0f, 0.0f));
    EXPECT_NE(Vector3(0.0f, 0.0f, 0.001f), Vector3::zero());
}

TEST(Rect, EdgesContainmentAndOverlap) {
    Rect r{10.0f, 20.0f, 30.0f, 40.0f};
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.yMax(), 60.0f);
    EXPECT_EQ(r.center(), Vector2(25.0f, 40.0f));
    EXPECT_EQ(r.size(), Vector2(30.0f, 40.0f));

    EXPECT_TRUE(r.contains({10.0f, 20.0f})) << "minimum edges are inside";
    EXPECT_FALSE(r.contains({40.0f, 30.0f})) << "maximum edges are outside";
    EXPECT_FALSE(r.contains({20.0f, 60.0f}));
    EXPECT_TRUE(r.contains({39.9f, 59.9f}));

    // The corner at (35, 55) lies inside r, which ends at (40, 60), so the two share a 5 by 5
    // square.
    EXPECT_TRUE(r.overlaps({35.0f, 55.0f, 10.0f, 10.0f}));
    EXPECT_FALSE(r.overlaps({40.0f, 20.0f, 10.0f, 10.0f})) << "sharing an edge is not overlapping";
    EXPECT_TRUE(r.overlaps({15.0f, 25.0f, 1.0f, 1.0f})) << "containment overlaps";

    // Starts at the far corner with negative sizes and covers the same area as r: 40 - 30 = 10 and
    // 60 - 40 = 20 are its true minimums.
    Rect flipped{40.0f, 60.0f, -30.0f, -40.0f};
    EXPECT_EQ(flipped.xMin(), 10.0f);
    EXPECT_TRUE(flipped.contains({20.0f, 30.0f}));
    EXPECT_TRUE(flipped.overlaps(r));
    EXPECT_EQ(Rect::minMaxRect(10.0f, 20.0f, 40.0f, 60.0f), r);
}
