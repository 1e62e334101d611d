#pragma once
// The small text steps of reward strings and catalogue ids.

#include <string>
#include <string_view>
#include <vector>

namespace economyText {
std::string lowered(std::string_view text);
std::string_view trimmed(std::string_view text);
// Splits on every single space; neighbouring spaces leave an empty part between them.
std::vector<std::string> splitOnSpace(std::string_view text);
std::string replaceAll(std::string text, std::string_view what, std::string_view with);
// The whole (trimmed) text as a decimal integer; 0 when it is not one.
int parsedInt(std::string_view text);
} // namespace economyText
