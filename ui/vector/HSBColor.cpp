/*
 * Converts colours between RGB and hue, saturation and brightness, and blends them in the latter
 * form. FromColor and GetHue share hueDegrees, which works in degrees, while the struct stores hue
 * as a fraction of a turn, so the conversions scale by 360. ToColor reverses the step sector by
 * sector. Lerp treats black and grey ends apart, because their stored hue of 0 means nothing.
 */
#include "ui/vector/HSBColor.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}

// Interpolates two angles in degrees along the shorter way round.
float lerpAngle(float from, float to, float t) {
    // fmod keeps the sign of the difference, so it is first lifted to 0..360 and then, above 180,
    // turned into the way back. From 350 to 10, -340 becomes 20 and t = 0.5 gives 360. The result
    // can leave 0..360; Lerp wraps it.
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return from + delta * clamp01(t);
}

std::string shortest(float v) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, in
    // any locale. That fits easily in 32 characters, so the error code is not checked.
    auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
}

// `max` must be the largest of the three components. It picks the base angle (red 0, green 120,
// blue 240), and the difference of the other two shifts it by up to 60 either way: (0.4, 1, 0.84)
// gives 60 * 0.44 / 0.6 + 120 = 164.
float hueDegrees(float r, float g, float b, float max) {
    const float min = std::min({r, g, b});
    // Equal components have no hue, and d would be a zero divisor.
    if (!(max > min)) return 0;
    const float d = max - min;
    float hue;
    if (g == max)
        hue = 60.0f * (b - r) / d + 120.0f;
    else if (b == max)
        hue = 60.0f * (r - g) / d + 240.0f;
    else {
        hue = 60.0f * (g - b) / d;
        // More blue than green makes the angle negative, so it moves to the top of the circle,
        // between 300 and 360.
        if (b > g) hue += 360.0f;
    }
    if (hue < 0) hue += 360.0f;
    return hue;
}

} // namespace

HSBColor::HSBColor(engine::Color color) : HSBColor(FromColor(color)) {}

HSBColor HSBColor::FromColor(engine::Color color) {
    const float max = std::max({color.r, color.g, color.b});
    // Guards the division by max below; black keeps its alpha.
    if (max <= 0) return {0.0f, 0.0f, 0.0f, color.a};
    const float min = std::min({color.r, color.g, color.b});
    const float hue = hueDegrees(color.r, color.g, color.b, max);
    return {hue / 360.0f, (max - min) / max, max, color.a};
}

float HSBColor::GetHue(float r, float g, float b) {
    const float max = std::max({r, g, b});
    if (max <= 0) return 0;
    return hueDegrees(r, g, b, max);
}

engine::Color HSBColor::ToColor(HSBColor hsb) {
    // With zero saturation this grey is the result. Otherwise one component is max, one is min and
    // the third ramps between them within its 60 degree sector. Hue 164/360 with saturation 0.6
    // and brightness 1 gives min 0.4 and blue 0.4 + 44 * 0.6 / 60 = 0.84.
    float r = hsb.b, g = hsb.b, b = hsb.b;
    if (hsb.s != 0) {
        const float max = hsb.b;
        const float dif = hsb.b * hsb.s;
        const float min = hsb.b - dif;
        const float H = hsb.h * 360.0f;
        if (H < 60.0f) {
            r = max;
            g = min + H * dif / 60.0f;
            b = min;
        } else if (H < 120.0f) {
            r = min - (H - 120.0f) * dif / 60.0f;
            g = max;
            b = min;
        } else if (H < 180.0f) {
            r = min;
            g = max;
            b = min + (H - 120.0f) * dif / 60.0f;
        } else if (H < 240.0f) {
            r = min;
            g = min - (H - 240.0f) * dif / 60.0f;
            b = max;
        } else if (H < 300.0f) {
            r = min + (H - 240.0f) * dif / 60.0f;
            g = min;
            b = max;
        } else if (H <= 360.0f) {
            r = max;
            g = min;
            b = min - (H - 360.0f) * dif / 60.0f;
        } else {
            // A hue above one full turn gives black, while exactly 1 still counts as red.
            r = g = b = 0;
        }
    }
    return {clamp01(r), clamp01(g), clamp01(b), hsb.a};
}

HSBColor HSBColor::Lerp(HSBColor a, HSBColor b, float t) {
    float h, s;
    // Black has no hue or saturation of its own, so both come from the other end and only
    // brightness and alpha blend. Black to red at 0.5 is thus a fully saturated red of half
    // brightness.
    if (a.b == 0) {
        h = b.h;
        s = b.s;
    } else if (b.b == 0) {
        h = a.h;
        s = a.s;
    } else {
        // A grey end has a real saturation of 0 but no hue, so the hue comes from the other end
        // while the saturation still blends.
        if (a.s == 0)
            h = b.h;
        else if (b.s == 0)
            h = a.h;
        else {
            float angle = lerpAngle(a.h * 360.0f, b.h * 360.0f, t);
            while (angle < 0)
                angle += 360.0f;
            // Exactly 360 is left alone and becomes a hue of 1, which ToColor accepts as red.
            while (angle > 360.0f)
                angle -= 360.0f;
            h = angle / 360.0f;
        }
        s = lerp(a.s, b.s, t);
    }
    return {h, s, lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

std::string HSBColor::ToString() const {
    return "H:" + shortest(h) + " S:" + shortest(s) + " B:" + shortest(b);
}

void HSBColor::Test() {
    const engine::Color samples[] = {engine::Color::red,      engine::Color::green, engine::Color::blue,
                                     engine::Color::grey,     engine::Color::white, {0.4f, 1.0f, 0.84f, 1.0f},
                                     {0.6f, 0.3f, 0.1f, 1.0f}};
    for (engine::Color c : samples) {
        const HSBColor hsb = FromColor(c);
        const engine::Color back = hsb.ToColor();
        engine::Log::info("RGBA(" + shortest(c.r) + ", " + shortest(c.g) + ", " + shortest(c.b) + ", " +
                          shortest(c.a) + ") -> " + hsb.ToString() + " -> RGBA(" + shortest(back.r) + ", " +
                          shortest(back.g) + ", " + shortest(back.b) + ", " + shortest(back.a) + ")");
    }
}
