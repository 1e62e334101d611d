#pragma once
// The bus messages foundation posts. Each name is declared once, here, with what it carries; the
// texts are fixed (configuration scripts post and observe them by name).

#include <string_view>

// Posted when the boot chain has run its last step; no payload.
inline constexpr std::string_view kBootstrapDidCompleteNotification = "BootstrapDidCompleteNotification";
