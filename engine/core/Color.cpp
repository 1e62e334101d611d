/*
 * Converts colours between RGB, HSV and hex text. Both HSV conversions divide the hue circle into
 * six sectors and leave the source alpha out: HSVToRGB returns alpha 1. Hex text goes through
 * Color32, so writing it clamps each channel to 0..1 and rounds it to 8 bits.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendHexByte(std::string& out, uint8_t byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += digits[byte >> 4];
    out += digits[byte & 0xf];
}

} // namespace

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float maxC = std::max({rgb.r, rgb.g, rgb.b});
    float minC = std::min({rgb.r, rgb.g, rgb.b});
    float delta = maxC - minC;
    v = maxC;
    // Greys and black end here, which also keeps the divisions below from a zero divisor.
    if (delta <= 0.0f || maxC <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / maxC;
    float sector;
    if (rgb.r == maxC) {
        sector = (rgb.g - rgb.b) / delta;
    } else if (rgb.g == maxC) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    // For (1, 0, 0.5) the red branch gives sector -0.5, so h is about -0.083 and wraps to 0.917.
    h = sector / 6.0f;
    if (h < 0.0f) h += 1.0f;
    // Adding 1 to a tiny negative hue can round to exactly 1, which is folded back to 0.
    if (h >= 1.0f) h -= 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    s = std::clamp(s, 0.0f, 1.0f);
    if (s == 0.0f) return {v, v, v, 1.0f};
    if (!std::isfinite(h)) h = 0.0f;
    h -= std::floor(h);
    float scaled = h * 6.0f;
    // Hue 0.25 with s and v at 1 scales to 1.5: sector 1, f 0.5, q 0.5 and p 0, giving (0.5, 1,
    // 0).
    int sector = static_cast<int>(scaled);
    float f = scaled - static_cast<float>(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    // The modulo catches a hue that rounded up to 1 and so landed in sector 6.
    switch (sector % 6) {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

std::optional<Color> Color::fromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    int digits[8];
    // At most 8 characters get past this check, which is what digits can hold.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (size_t i = 0; i < hex.size(); ++i) {
        digits[i] = hexValue(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    uint8_t channel[4] = {0, 0, 0, 255};
    bool shortForm = hex.size() <= 4;
    size_t channels = shortForm ? hex.size() : hex.size() / 2;
    for (size_t k = 0; k < channels; ++k) {
        // Times 17 repeats a short digit: 8 becomes 136, or 0x88, so "f80" reads as "ff8800" with
        // alpha left at 255.
        int value = shortForm ? digits[k] * 17 : digits[2 * k] * 16 + digits[2 * k + 1];
        channel[k] = static_cast<uint8_t>(value);
    }
    return Color(Color32(channel[0], channel[1], channel[2], channel[3]));
}

std::string Color::toHexRGB(Color c) {
    Color32 c32(c);
    std::string out;
    appendHexByte(out, c32.r);
    appendHexByte(out, c32.g);
    appendHexByte(out, c32.b);
    return out;
}

std::string Color::toHexRGBA(Color c) {
    std::string out = toHexRGB(c);
    appendHexByte(out, Color32(c).a);
    return out;
}

Color Color::lerp(Color a, Color b, float t) {
    return lerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

float Color::maxColorComponent() const {
    return std::max({r, g, b});
}

} // namespace engine
