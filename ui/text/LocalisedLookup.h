#pragma once
// A key's text for a localised text element, and whether the localisation had one at all.

#include "ui/localisation/LocalizationController.h"

#include <optional>
#include <string>
#include <string_view>

// The text of the key in the current language; none when the controller answers a missing key
// with nothing (it does when it is told not to return missing keys).
inline std::optional<std::string> localisedText(std::string_view key) {
    std::string text = LocalizationController::stringForKey(key);
    if (text.empty() && !LocalizationController::keyExists(key)) return std::nullopt;
    return text;
}

inline std::string notFoundText(std::string_view key) {
    return "NOT FOUND: " + std::string(key);
}
