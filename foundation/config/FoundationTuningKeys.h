#pragma once
// Tuning keys that foundation reads and layers above it read too, each declared once; the texts
// are fixed (the configuration scripts and remote settings set them by name).

#include <string_view>

// Set once the build-time flags have been copied into the store, so a second boot skips them.
inline constexpr std::string_view kBuildTimeFlagLoaderDidBootKey = "BuildTimeFlagLoaderDidBoot";
// The build-time flag that also sets the log level (yes: everything, else nothing); kept as a
// tuning value like every flag.
inline constexpr std::string_view kVerboseLoggingKey = "verboseLogging";
// The store the build is for (google, amazon, steam, ...); see EnvironmentMarketplace.
inline constexpr std::string_view kMarketplaceForLinkingKey = "marketplaceForLinking";
