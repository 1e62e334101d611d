#pragma once
// Tuning keys that foundation reads and layers above it read too, each declared once; the texts
// are fixed (the configuration scripts and remote settings set them by name).

#include <string_view>

// The store the build is for (google, amazon, steam, ...); see EnvironmentMarketplace.
inline constexpr std::string_view kMarketplaceForLinkingKey = "marketplaceForLinking";
