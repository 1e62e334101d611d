#pragma once
// Tuning keys that the menus and the economy read in more than one place, each declared once; the
// texts are fixed (the configuration scripts and remote settings set them by name).

#include <string_view>

// The build's version text, as shown in the credits and sent with bug reports.
inline constexpr std::string_view kBundleVersionKey = "bundleversion";
// The store page where the player rates the game (an address).
inline constexpr std::string_view kAppReviewUrlKey = "app review url";
// Coins paid for watching a video (int).
inline constexpr std::string_view kCoinsForAdWatchKey = "coins for ad watch";
// Coins paid for rating the game (int).
inline constexpr std::string_view kCoinsForRateUsKey = "coins for rate us";
