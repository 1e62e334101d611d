#pragma once
// Sine and cosine from a lookup table, for per-frame motion without a trigonometric call.
// Angles are truncated to the entry below.

#include <vector>

class SinCosLUT {
public:
    static constexpr float DEFAULT_PRECISION = 0.25f; // degrees per entry

    SinCosLUT() : SinCosLUT(DEFAULT_PRECISION) {}
    explicit SinCosLUT(float precision);

    static SinCosLUT& GetDefaultInstance();
    static float Sine(float v) { return GetDefaultInstance().Sin(v); }
    static float Cosine(float v) { return GetDefaultInstance().Cos(v); }

    // Radians.
    float Sin(float theta) const;
    float Cos(float theta) const;

    const std::vector<float>& GetSinLUT() const { return sinLUT; }
    int GetPeriod() const { return period; }
    float GetPrecision() const { return precision; }

private:
    int indexFor(float theta) const;

    std::vector<float> sinLUT;
    float precision;
    int period;
    int quadrant;
    float deg2rad;
    float rad2deg;
};
