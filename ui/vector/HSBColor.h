#pragma once
// A colour as hue (a fraction of a full turn: 0 red, 1/3 green, 2/3 blue), saturation,
// brightness and alpha, each in 0..1, with conversions to and from RGB colours and an
// interpolation that goes the short way round the colour circle.

#include "engine/core/Color.h"

#include <string>

struct HSBColor {
    float h = 0;
    float s = 0;
    float b = 0;
    float a = 1;

    HSBColor() = default;
    HSBColor(float h_, float s_, float b_, float a_) : h(h_), s(s_), b(b_), a(a_) {}
    HSBColor(float h_, float s_, float b_) : h(h_), s(s_), b(b_), a(1) {}
    HSBColor(double h_, double s_, double b_)
        : h(static_cast<float>(h_)), s(static_cast<float>(s_)), b(static_cast<float>(b_)), a(1) {}
    explicit HSBColor(engine::Color color);

    static HSBColor FromColor(engine::Color color);
    static engine::Color ToColor(HSBColor hsbColor);
    engine::Color ToColor() const { return ToColor(*this); }
    // The hue in degrees; 0 for black and for greys.
    static float GetHue(float r, float g, float b);
    static HSBColor Lerp(HSBColor a, HSBColor b, float t);

    std::string ToString() const;
    // Writes the conversions of a few fixed colours to the log, to check them by eye.
    static void Test();
};
