#include "foundation/helpers/StringExtensions.h"

#include <cctype>

namespace StringExtensions {

bool StartsWithFast(std::string_view source, std::string_view value) {
    return source.size() >= value.size() && source.compare(0, value.size(), value) == 0;
}

bool StartsWithFast(const char* source, const char* value) {
    if (source == nullptr || value == nullptr) return false;
    return StartsWithFast(std::string_view(source), std::string_view(value));
}

bool EndsWithFast(std::string_view source, std::string_view value) {
    return source.size() >= value.size() &&
           source.compare(source.size() - value.size(), value.size(), value) == 0;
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
