#pragma once
// Tuning keys of the developer tools read in more than one place, each declared once; the texts
// are fixed (the build-time flags set them by name).

#include <string_view>

// Which app the autotest bot plays as; picks its skill (text).
inline constexpr std::string_view kTestBotAppNameKey = "testBotAppName";
