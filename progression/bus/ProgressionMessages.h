#pragma once
// The bus messages of the menus, the achievements and the economy. Each name is declared once,
// here, with what it carries; the texts are fixed (configuration scripts post and observe them by
// name).

#include <string_view>

// Posted when an achievement reaches its goal; carries AchievementHandler*: the achievement.
inline constexpr std::string_view kAchievementDidComplete = "AchievementDidComplete";
// Posted when the player collects an achievement's reward; carries AchievementHandler*: the
// achievement.
inline constexpr std::string_view kAchievementWasCollected = "AchievementWasCollected";
// Posted when a durable (bought once) item is unlocked, and when they are read from the store; no
// payload.
inline constexpr std::string_view kDurableItemsDidUpdate = "DurableItemsDidUpdate";
// Posted when a coin offer sends the player to the shop; no payload.
inline constexpr std::string_view kOpeningShop = "OpeningShop";
// Posted as the fit-out screen comes in, to hide the playfield; no payload.
inline constexpr std::string_view kPlayfieldShouldHide = "PlayfieldShouldHide";
