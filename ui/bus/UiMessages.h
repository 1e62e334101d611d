#pragma once
// The bus messages the interface posts or waits for. Each name is declared once, here, with what
// it carries; the texts are fixed (configuration scripts post and observe them by name).

#include <string_view>

// Posted when the player picks another language, so every text writes itself again; no payload.
inline constexpr std::string_view kLanguageDidUpdateNotification = "LanguageDidUpdateNotification";
// Posted right after kLanguageDidUpdateNotification, for texts that only change their font; no
// payload.
inline constexpr std::string_view kLanguageDidChangeNotification = "LanguageDidChangeNotification";
// Makes configuration texts read their values again; no game code posts it, a configuration
// script may. Observers ignore any payload.
inline constexpr std::string_view kGameWillBeginNotification = "GameWillBeginNotification";
// Posted when a menu close button is pressed; no payload.
inline constexpr std::string_view kCloseButtonWasPressed = "CloseButtonWasPressed";
// Posted when a panel proxy has built its panel in its place; carries engine::Handle<PanelMover>:
// the new panel.
inline constexpr std::string_view kPanelProxyDidCreatePanel = "PanelProxyDidCreatePanel";
// Posted when a snapping carousel settles on another option; carries int: the option's index.
inline constexpr std::string_view kHorizontalScrollSnapOptionChanged = "HorizontalScrollSnapOptionChanged";
