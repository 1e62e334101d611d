#pragma once
// The text forms in which typed values are kept in the player state.

#include "foundation/helpers/DateTime.h"

#include <string>
#include <string_view>

namespace ValueText {

// General number form, invariant: up to 7 significant digits for a float, 15 for a double, "."
// as the decimal point, no grouping, exponent form for very large or small values.
std::string ofFloat(float value);
std::string ofDouble(double value);
inline std::string ofBool(bool value) {
    return value ? "yes" : "no";
}
inline std::string ofDateTime(const DateTime& value) {
    return value.toInvariantString();
}

} // namespace ValueText
