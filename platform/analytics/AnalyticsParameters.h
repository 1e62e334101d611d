#pragma once
// One analytics event's parameters: names to boxed 32-bit integers or texts; a text may be null
// when a caller had none to give.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace platform {

using AnalyticsValue = std::variant<std::monostate, int32_t, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue, std::less<>>;

} // namespace platform
