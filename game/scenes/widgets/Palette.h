/*
 * Turns 24-bit colour numbers into engine colours at compile time, named by their use in the game.
 * The constants are inline, so all files that include them share one definition.
 */
#pragma once
// The game's colours. Screens take their colours from here and from nowhere else.

#include "engine/core/Color.h"

#include <cstdint>

namespace palette {

// Red is the highest of the three bytes and blue the lowest. Bits above them are ignored, so
// opacity comes only from alpha. 0xffd34d splits into 255, 211 and 77, giving about 1.0, 0.83 and
// 0.30.
constexpr engine::Color hex(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

inline constexpr engine::Color night = hex(0x1b1030);
inline constexpr engine::Color sky = hex(0x5c94d1);
inline constexpr engine::Color grass = hex(0x6cbf4b);
inline constexpr engine::Color forest = hex(0x2f7d4f);
inline constexpr engine::Color wood = hex(0xa0643a);
inline constexpr engine::Color stone = hex(0x8d8aa0);
inline constexpr engine::Color gold = hex(0xffd34d);
inline constexpr engine::Color danger = hex(0xe8505b);
inline constexpr engine::Color ice = hex(0x7fd8f0);
inline constexpr engine::Color strength = hex(0xff8a3d);
inline constexpr engine::Color shield = hex(0x9b7dff);
inline constexpr engine::Color lightning = hex(0xfff06a);
inline constexpr engine::Color textDark = hex(0x2b1d3a);
inline constexpr engine::Color textSecondary = hex(0x6b5a7a);
inline constexpr engine::Color textLight = hex(0xfff8e7);
// Behind modal panels.
inline constexpr engine::Color dim = hex(0x1b1030, 0.7f);

} // namespace palette
