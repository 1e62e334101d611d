#pragma once
// The bus messages the player state posts. Each name is declared once, here, with what it
// carries; the texts are fixed (configuration scripts post and observe them by name).

#include <string_view>

// Posted when the player comes back after a long time away and a new play session begins, so the
// per-session counters start again; no payload.
inline constexpr std::string_view kResetSessionStats = "ResetSessionStats";
// Posted once the platform's cloud save has booted (its update ran or failed); no payload.
inline constexpr std::string_view kCloudStoreDidUpdateNotification = "CloudStoreDidUpdateNotification";
// Posted just before the player state is handed to the save worker; no payload.
inline constexpr std::string_view kGameStateWillSave = "GameStateWillSave";
// Posted once the player state has been handed to the save worker; no payload.
inline constexpr std::string_view kGameStateDidSave = "GameStateDidSave";
