#pragma once
// Tuning keys that the interface reads and layers above it read too, each declared once; the texts
// are fixed (the configuration scripts and remote settings set them by name).

#include <string_view>

// Whether the autotest bot plays the game (yes/no).
inline constexpr std::string_view kAutoTestingModeKey = "autoTestingMode";
// Whether the Facebook log-in is offered anywhere (yes/no).
inline constexpr std::string_view kEnableFacebookLoginKey = "enable facebook login";
