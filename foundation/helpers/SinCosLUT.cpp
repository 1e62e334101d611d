#include "foundation/helpers/SinCosLUT.h"

#include <cmath>

SinCosLUT::SinCosLUT(float precision_)
    : precision(precision_), period(static_cast<int>(360.0f / precision_)), quadrant(period >> 2),
      deg2rad(precision_ * 0.017453292f), rad2deg(57.29578f / precision_) {
    if (period < 1) period = 1;
    sinLUT.resize(static_cast<size_t>(period));
    for (int i = 0; i < period; ++i) {
        float angle = static_cast<float>(i) * deg2rad;
        sinLUT[static_cast<size_t>(i)] = static_cast<float>(std::sin(static_cast<double>(angle)));
    }
}

SinCosLUT& SinCosLUT::GetDefaultInstance() {
    static SinCosLUT shared;
    return shared;
}

int SinCosLUT::indexFor(float theta) const {
    constexpr float twoPi = 6.2831855f;
    if (!std::isfinite(theta)) return 0;
    // A very negative angle would take a long time to walk up by turns.
    if (theta < 0) theta = std::fmod(theta, twoPi) + twoPi;
    double scaled = std::trunc(static_cast<double>(theta * rad2deg));
    return static_cast<int>(std::fmod(scaled, static_cast<double>(period)));
}

float SinCosLUT::Sin(float theta) const {
    return sinLUT[static_cast<size_t>(indexFor(theta))];
}

float SinCosLUT::Cos(float theta) const {
    int index = (indexFor(theta) + quadrant) % period;
    return sinLUT[static_cast<size_t>(index)];
}
