/*
 * Small stateless string helpers used to take reward strings apart and fill in descriptions.
 */
#include "progression/economy/EconomyText.h"

#include <cctype>
#include <charconv>

namespace economyText {
std::string lowered(std::string_view text) {
    std::string out(text);
    // std::tolower needs a value in the unsigned char range, so a negative char must be cast
    // first.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string> splitOnSpace(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto space = text.find(' ', start);
        parts.emplace_back(
            text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return parts;
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty search text matches at every position, so the loop below would not end.
    if (what.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        // Skipping past the inserted text keeps a replacement that contains the search text from
        // being replaced again.
        at += with.size();
    }
    return text;
}

int parsedInt(std::string_view text) {
    text = trimmed(text);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters and overflow both give 0: "10" is 10, "-3" is -3, but "10x" is 0.
    if (ec != std::errc() || ptr != text.data() + text.size()) return 0;
    return value;
}
} // namespace economyText
