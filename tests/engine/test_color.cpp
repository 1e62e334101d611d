/*
 * Checks color conversions against known values: between RGB and HSV, float and 8-bit channels,
 * and hex text and colors. The HSV and hex tests also convert back, so the two directions must
 * agree with each other. Edge inputs such as NaN, wrapped hues and malformed text have fixed
 * results that callers can rely on.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Color;
using engine::Color32;

TEST(Color, HsvRoundTripTable) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue runs from 0 to 1, a sixth per color sector. For (0.2, 0.4, 0.6) the spread is 0.4, so s
    // = 0.4 / 0.6 and h = (4 - 0.2 / 0.4) / 6 = 7/12. Greys have no hue and report 0.
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, 0.0f, 1.0f, 1.0f},
        {{1.0f, 1.0f, 0.0f}, 1.0f / 6.0f, 1.0f, 1.0f},
        {{0.0f, 1.0f, 0.0f}, 2.0f / 6.0f, 1.0f, 1.0f},
        {{0.0f, 1.0f, 1.0f}, 3.0f / 6.0f, 1.0f, 1.0f},
        {{0.0f, 0.0f, 1.0f}, 4.0f / 6.0f, 1.0f, 1.0f},
        {{1.0f, 0.0f, 1.0f}, 5.0f / 6.0f, 1.0f, 1.0f},
        {{1.0f, 0.0f, 0.5f}, 11.0f / 12.0f, 1.0f, 1.0f},
        {{0.2f, 0.4f, 0.6f}, 7.0f / 12.0f, 2.0f / 3.0f, 0.6f},
        {{0.5f, 0.5f, 0.5f}, 0.0f, 0.0f, 0.5f},
        {{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f},
        {{1.0f, 1.0f, 1.0f}, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Starting at -1, outside every expected result, exposes an output that was never written.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f) << Color::toHexRGB(c.rgb);
        EXPECT_NEAR(s, c.s, 1e-6f) << Color::toHexRGB(c.rgb);
        EXPECT_NEAR(v, c.v, 1e-6f) << Color::toHexRGB(c.rgb);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb) << Color::toHexRGB(c.rgb);
    }
}

TEST(Color, HsvToRgbWrapsHueAndAllowsBrightValues) {
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red);
    EXPECT_EQ(Color::HSVToRGB(1.25f, 1.0f, 1.0f), Color::HSVToRGB(0.25f, 1.0f, 1.0f));
    EXPECT_EQ(Color::HSVToRGB(-0.5f, 1.0f, 1.0f), Color::cyan);
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f), Color(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(Color::HSVToRGB(0.5f, 1.0f, 2.0f), Color(0.0f, 2.0f, 2.0f));
    EXPECT_EQ(Color::HSVToRGB(NAN, 1.0f, 1.0f), Color::red) << "bad hue reads as red, not NaN";
}

TEST(Color, ToColor32RoundsAndClamps) {
    // 0.5 * 255 = 127.5 rounds up to 128. Below, out-of-range channels clamp and NaN becomes 0.
    EXPECT_EQ(Color32(Color(0.5f, 0.0f, 1.0f, 1.0f)), Color32(128, 0, 255, 255));
    EXPECT_EQ(Color32(Color(1.5f, -1.0f, NAN, 0.2f)), Color32(255, 0, 0, 51));
    EXPECT_EQ(Color32(Color(0.498f, 0.502f, 0.0f, 0.0f)), Color32(127, 128, 0, 0));
    Color back = Color32(255, 51, 0, 128);
    EXPECT_FLOAT_EQ(back.g, 0.2f);
    EXPECT_FLOAT_EQ(back.a, 128.0f / 255.0f);
}

TEST(Color, FromHexAcceptsCommonFormsAndRejectsOthers) {
    struct Good {
        const char* text;
        Color32 expected;
    };
    // Short forms double each digit, so 0f08 reads as 00 ff 00 88 with alpha 136. Without alpha
    // digits it is 255.
    const Good good[] = {
        {"ff4747", {255, 71, 71, 255}}, {"#FF4747", {255, 71, 71, 255}}, {"ff474780", {255, 71, 71, 128}},
        {"#f00", {255, 0, 0, 255}},     {"0f08", {0, 255, 0, 136}},      {"000000", {0, 0, 0, 255}},
    };
    for (const Good& g : good) {
        auto c = Color::fromHex(g.text);
        ASSERT_TRUE(c.has_value()) << g.text;
        EXPECT_EQ(Color32(*c), g.expected) << g.text;
    }
    // "ff 747" has a valid length, so only the check of each digit can reject it.
    for (const char* bad : {"", "#", "ff474", "ff47471", "gg0000", "#ff4747ff0", " ff4747", "ff 747"})
        EXPECT_FALSE(Color::fromHex(bad).has_value()) << "'" << bad << "'";
}

TEST(Color, HexRoundTripAndBlending) {
    Color c = *Color::fromHex("1a2b3c4d");
    EXPECT_EQ(Color::toHexRGB(c), "1A2B3C");
    EXPECT_EQ(Color::toHexRGBA(c), "1A2B3C4D");
    EXPECT_EQ(Color::lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f));
    // The blend factor is clamped, so 3 acts as 1.
    EXPECT_EQ(Color::lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Color::red * Color(0.5f, 1.0f, 1.0f, 0.5f), Color(0.5f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_NE(Color::clear, Color::black) << "alpha takes part in equality";
}
