/*
 * Turns text settings for the placeholder ads into checked values. Text that doesn't fit yields no
 * value, so the caller chooses the fallback.
 */
#include "platform/ads/DesktopAdAnswer.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {

std::optional<DesktopAdAnswer> desktopAdAnswerFromName(std::string_view name) {
    std::string key;
    // "No_Fill" becomes "nofill". The cast is needed because tolower is undefined for negative
    // chars.
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-')
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == "fill") return DesktopAdAnswer::Fill;
    if (key == "nofill") return DesktopAdAnswer::NoFill;
    if (key == "error") return DesktopAdAnswer::Error;
    if (key == "skip") return DesktopAdAnswer::Skip;
    return std::nullopt;
}

std::optional<float> desktopAdSecondsFromText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    float seconds = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be used up: " 2.5 " gives 2.5, but "2.5s" gives none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars accepts "inf" and "nan", and NaN would pass both range comparisons. 600 is
    // accepted, 601 is not.
    if (!std::isfinite(seconds) || seconds <= 0.0f || seconds > kLongestDesktopAdSeconds) return std::nullopt;
    return seconds;
}

std::string_view desktopAdAnswerName(DesktopAdAnswer answer) {
    switch (answer) {
    case DesktopAdAnswer::Fill:
        return "fill";
    case DesktopAdAnswer::NoFill:
        return "nofill";
    case DesktopAdAnswer::Error:
        return "error";
    case DesktopAdAnswer::Skip:
        return "skip";
    }
    // Reached only by a value outside the enum.
    return "fill";
}

} // namespace platform
