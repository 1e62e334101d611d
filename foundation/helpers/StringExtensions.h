#pragma once
// Ordinal prefix and suffix tests: byte by byte, case-sensitive, no culture rules. A null
// pointer stands for "none" and never matches.

#include <string_view>

namespace StringExtensions {

bool StartsWithFast(const char* source, const char* value);
bool StartsWithFast(std::string_view source, std::string_view value);
bool EndsWithFast(const char* source, const char* value);
bool EndsWithFast(std::string_view source, std::string_view value);

} // namespace StringExtensions
