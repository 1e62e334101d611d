#include "foundation/helpers/StringExtensions.h"

#include <cctype>

namespace StringExtensions {

bool StartsWithFast(std::string_view source, std::string_view value) {
    if (source.empty()) return value.empty();
    return source.starts_with(value) || value.starts_with(source);
}

bool StartsWithFast(const char* source, const char* value) {
    if (source == nullptr || value == nullptr) return false;
    return StartsWithFast(std::string_view(source), std::string_view(value));
}

bool EndsWithFast(std::string_view source, std::string_view value) {
    if (source.empty()) return value.empty();
    return source.ends_with(value) || value.ends_with(source);
}

bool EndsWithFast(const char* source, const char* value) {
    if (source == nullptr || value == nullptr) return false;
    return EndsWithFast(std::string_view(source), std::string_view(value));
}

std::string_view Trimmed(std::string_view text) {
    auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && white(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && white(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string LowerCased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace StringExtensions
