#pragma once
// Rich-text colour wrappers for log text.

#include <string>
#include <string_view>

namespace ConsoleText {

std::string grey(std::string_view text);
std::string pink(std::string_view text);
std::string magenta(std::string_view text);
std::string white(std::string_view text);
std::string blue(std::string_view text);
std::string green(std::string_view text);
std::string yellow(std::string_view text);
std::string red(std::string_view text);

} // namespace ConsoleText
