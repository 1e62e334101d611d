#pragma once
// The bus messages of the effects. Each name is declared once, here, with what it carries; the
// texts are fixed (timelines and configuration scripts post and observe them by name).

#include <string_view>

// Posted to shake the game camera; carries ShakeParams (fx/animation/ShakeParams.h): how hard and
// how long.
inline constexpr std::string_view kShakeShake = "ShakeShake";
// Stops the camera shaking at once; no game code posts it, a timeline or script may. No payload.
inline constexpr std::string_view kStopShake = "StopShake";
