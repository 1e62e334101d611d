#pragma once
// Scalar helpers with the semantics game code was written against: lerp clamps its fraction,
// roundToInt rounds halves to even, inverseLerp of an empty range is 0.

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float pi = 3.14159265358979323846f;
    static constexpr float deg2Rad = pi / 180.0f;
    static constexpr float rad2Deg = 180.0f / pi;
    static constexpr float epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    static constexpr float clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

    static constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

    // The fraction of value between a and b, clamped to 0..1; 0 when a equals b.
    static constexpr float inverseLerp(float a, float b, float value) {
        return a != b ? clamp01((value - a) / (b - a)) : 0.0f;
    }

    // Equal within a tolerance relative to the larger magnitude, with a floor for values near zero.
    static bool approximately(float a, float b) {
        float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), epsilon * 8.0f);
        return std::fabs(b - a) < tolerance;
    }

    // t wrapped into [0, length); also correct for negative t.
    static float repeat(float t, float length) {
        if (length == 0.0f) return 0.0f;
        return clamp(t - std::floor(t / length) * length, 0.0f, length);
    }

    // t bounced back and forth between 0 and length.
    static float pingPong(float t, float length) {
        t = repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }

    static float moveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }

    // Hermite ease between from and to; t is clamped to 0..1.
    static constexpr float smoothStep(float from, float to, float t) {
        t = clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float round(float f) { return std::nearbyint(f); }
    static int roundToInt(float f) { return saturatingInt(std::nearbyint(f)); }
    static int floorToInt(float f) { return saturatingInt(std::floor(f)); }
    static int ceilToInt(float f) { return saturatingInt(std::ceil(f)); }

    // A float-to-int cast outside the int range is undefined; tuning values come from text, so saturate
    // instead (NaN gives 0).
    static int saturatingInt(float whole) {
        if (!(whole == whole)) return 0;
        if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(whole);
    }

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // The shortest signed difference between two angles in degrees, in [-180, 180].
    static float deltaAngle(float current, float target) {
        float delta = repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
};

} // namespace engine
