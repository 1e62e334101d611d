/*
 * Checks the generator's promises: sequences repeat from a seed, floats cover a closed unit range,
 * and integer ranges leave out their upper bound. The generator is static state shared by every
 * caller, so each test seeds or sets it before its first draw and does not depend on what ran
 * earlier. The statistical checks therefore see the same sequence on every run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

using engine::Random;

namespace {

// A mixed run of every kind of draw, so the test covers how each consumes the generator.
std::vector<double> drawMixed() {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::value());
        out.push_back(Random::range(-3.0f, 8.0f));
        out.push_back(Random::range(0, 1000));
        // The result is 4 whatever the state, so a change in what this draw consumes shows only in
        // the draws after it.
        out.push_back(Random::range(4, 4));
    }
    return out;
}

} // namespace

TEST(Random, SameSeedRepeatsAndEveryDrawConsumesOneOutput) {
    Random::initState(1234);
    std::vector<double> first = drawMixed();
    Random::initState(1234);
    EXPECT_EQ(drawMixed(), first);
    Random::initState(1235);
    EXPECT_NE(drawMixed(), first);

    // An empty integer range still advances the generator, so sequences stay aligned.
    Random::initState(7);
    // If this drew nothing, afterEmpty would be the first output after the seed. It must match the
    // second, reached below by discarding one raw output.
    Random::range(5, 5);
    float afterEmpty = Random::value();
    Random::initState(7);
    Random::nextUInt();
    EXPECT_EQ(Random::value(), afterEmpty);

    Random::initState(99);
    Random::State saved = Random::state();
    uint32_t a = Random::nextUInt();
    Random::setState(saved);
    EXPECT_EQ(Random::nextUInt(), a);
}

TEST(Random, ValueCoversTheClosedUnitRange) {
    EXPECT_EQ(Random::toUnitFloat(0u), 0.0f);
    EXPECT_EQ(Random::toUnitFloat(0xffffffffu), 1.0f);
    // 0xfffffdff is all ones except bit 9, and 0x200 is bit 9 alone, so that bit must count at
    // both ends of the mapping.
    EXPECT_LT(Random::toUnitFloat(0xfffffdffu), 1.0f);
    EXPECT_GT(Random::toUnitFloat(0x200u), 0.0f);

    // value() is exactly that mapping of the next raw output, so both ends are reachable.
    Random::initState(42);
    for (int i = 0; i < 1000; ++i) {
        Random::State s = Random::state();
        uint32_t raw = Random::nextUInt();
        // Reading the raw output advanced the generator; restoring the state lets value() consume
        // the same output.
        Random::setState(s);
        ASSERT_EQ(Random::value(), Random::toUnitFloat(raw));
    }

    float lo = 1.0f, hi = 0.0f;
    double sum = 0.0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
    }
    // About 20 of 200000 uniform draws should fall within 1e-4 of each end.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.0f - 1e-4f);
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(Random, IntegerRangeNeverReturnsItsMaximum) {
    Random::initState(2024);
    std::array<int, 7> seen{};
    for (int i = 0; i < 100000; ++i) {
        int v = Random::range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        // Maps -3..3 to slots 0..6. The asserts above end the test before a stray value could
        // index outside the array.
        ++seen[static_cast<size_t>(v + 3)];
    }
    for (int count : seen)
        EXPECT_NEAR(count, 100000 / 7, 1000);

    int ones = 0;
    for (int i = 0; i < 10000; ++i) {
        int v = Random::range(0, 2);
        ASSERT_TRUE(v == 0 || v == 1);
        ones += v;
    }
    EXPECT_NEAR(ones, 5000, 300);

    for (int i = 0; i < 10000; ++i) {
        // This span is 2^32 - 1, too wide for an int, so a signed subtraction of the bounds would
        // overflow.
        ASSERT_NE(Random::range(INT_MIN, INT_MAX), INT_MAX);
        ASSERT_EQ(Random::range(0, 1), 0);
    }
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 1), 5);
}

TEST(Random, FloatRangeStaysInsideEitherOrderOfBounds) {
    Random::initState(5);
    for (int i = 0; i < 10000; ++i) {
        float a = Random::range(2.0f, 5.0f);
        ASSERT_GE(a, 2.0f);
        ASSERT_LE(a, 5.0f);
        float b = Random::range(5.0f, 2.0f);
        ASSERT_GE(b, 2.0f);
        ASSERT_LE(b, 5.0f);
        // Floats near 1e8 are 8 apart, so rounding during interpolation could otherwise step past
        // a bound.
        float c = Random::range(0.1f, 1e8f);
        ASSERT_GE(c, 0.1f);
        ASSERT_LE(c, 1e8f);
    }
    EXPECT_EQ(Random::range(3.0f, 3.0f), 3.0f);
}

TEST(Random, AllZeroStateIsReplaced) {
    Random::setState({0, 0, 0, 0});
    uint32_t a = Random::nextUInt();
    uint32_t b = Random::nextUInt();
    EXPECT_FALSE(a == 0 && b == 0);
}
