#pragma once
// Tuning keys that the player state reads and layers above it read too, each declared once; the
// texts are fixed (the configuration scripts and remote settings set them by name).

#include <string_view>

// Whether the save also goes to the platform's cloud (yes/no).
inline constexpr std::string_view kEnablePlatformCloudKey = "enablePlatformCloud";
