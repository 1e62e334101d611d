/*
 * Formats doubles here, and passes floats on to MathfExtensions.
 */
#include "state/store/ValueText.h"

#include "foundation/config/MathfExtensions.h"

#include <cmath>
#include <cstdio>

namespace ValueText {

std::string ofFloat(float value) {
    return MathfExtensions::formatFloat(value);
}

std::string ofDouble(double value) {
    // Handled first because "%G" would give forms such as NAN and INF instead.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[40];
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

} // namespace ValueText
