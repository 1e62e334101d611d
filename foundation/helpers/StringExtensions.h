#pragma once
// Ordinal prefix and suffix tests: byte by byte, case-sensitive, no culture rules. They match
// both ways: StartsWithFast(source, value) is true when value is the start of source and also
// when source is the start of value (so a name that is itself the beginning of a reserved prefix
// counts as using it), except that an empty source matches only an empty value. A null pointer
// stands for "none" and never matches. And the one white-space trim of configuration values and
// script tokens.

#include <string>
#include <string_view>

namespace StringExtensions {

bool StartsWithFast(const char* source, const char* value);
bool StartsWithFast(std::string_view source, std::string_view value);
bool EndsWithFast(const char* source, const char* value);
bool EndsWithFast(std::string_view source, std::string_view value);

// The text without leading and trailing ASCII white space (space, TAB, LF, VT, FF, CR).
std::string_view Trimmed(std::string_view text);

// ASCII lower case: the form names are compared in (assets, keys, ids).
std::string LowerCased(std::string_view text);

} // namespace StringExtensions
