#pragma once
// The save format counts and scrambles 16-bit UTF-16 code units while the game holds UTF-8 text.
// These walk UTF-8 as UTF-16 units and write units back as UTF-8.
//
// A unit in the surrogate range that is not part of a proper pair (which scrambling can make) is
// written as its own three-byte sequence, as WTF-8 does, and read back as that unit, so every
// sequence of units survives the trip. A byte that starts no valid sequence reads as U+FFFD.

#include <cstdint>
#include <string>
#include <string_view>

namespace utf16units {

// Calls unit(uint16_t) for every UTF-16 code unit of the UTF-8 text, in order.
template <class F> void forEachUnit(std::string_view text, F&& unit) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        unsigned char b0 = *p;
        if (b0 < 0x80) {
            unit(static_cast<uint16_t>(b0));
            ++p;
            continue;
        }
        auto cont = [&](std::ptrdiff_t i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
        if (b0 >= 0xC2 && b0 < 0xE0 && cont(1)) {
            unit(static_cast<uint16_t>(((b0 & 0x1F) << 6) | (p[1] & 0x3F)));
            p += 2;
        } else if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
            uint32_t cp = ((b0 & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
            if (cp < 0x800) {
                unit(0xFFFD);
                ++p;
                continue;
            }
            unit(static_cast<uint16_t>(cp));
            p += 3;
        } else if (b0 >= 0xF0 && b0 < 0xF5 && cont(1) && cont(2) && cont(3)) {
            uint32_t cp = ((b0 & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
            if (cp < 0x10000 || cp > 0x10FFFF) {
                unit(0xFFFD);
                ++p;
                continue;
            }
            cp -= 0x10000;
            unit(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            unit(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
            p += 4;
        } else {
            unit(0xFFFD);
            ++p;
        }
    }
}

// The most UTF-8 bytes that units read from a text of this many bytes can take when written
// back: one input byte can become a unit of three bytes.
inline size_t maxWrittenSize(size_t inputBytes) {
    return inputBytes * 3 + 4;
}

// Writes units as UTF-8 into a buffer sized with maxWrittenSize, joining proper surrogate pairs.
class Utf8Writer {
public:
    explicit Utf8Writer(char* out) : out_(out) {}

    void put(uint16_t u) {
        if (pendingHigh_ != 0) {
            if (u >= 0xDC00 && u <= 0xDFFF) {
                uint32_t cp = 0x10000 + ((uint32_t{pendingHigh_} - 0xD800) << 10) + (u - 0xDC00u);
                pendingHigh_ = 0;
                *out_++ = static_cast<char>(0xF0 | (cp >> 18));
                *out_++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                *out_++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                *out_++ = static_cast<char>(0x80 | (cp & 0x3F));
                return;
            }
            writeBmp(pendingHigh_);
            pendingHigh_ = 0;
        }
        if (u >= 0xD800 && u <= 0xDBFF) {
            pendingHigh_ = u;
            return;
        }
        writeBmp(u);
    }
    // Writes a high surrogate still waiting for its pair; gives the end of what was written.
    char* finish() {
        if (pendingHigh_ != 0) writeBmp(pendingHigh_);
        pendingHigh_ = 0;
        return out_;
    }

private:
    void writeBmp(uint16_t u) {
        if (u < 0x80) {
            *out_++ = static_cast<char>(u);
        } else if (u < 0x800) {
            *out_++ = static_cast<char>(0xC0 | (u >> 6));
            *out_++ = static_cast<char>(0x80 | (u & 0x3F));
        } else {
            *out_++ = static_cast<char>(0xE0 | (u >> 12));
            *out_++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            *out_++ = static_cast<char>(0x80 | (u & 0x3F));
        }
    }

    char* out_;
    uint16_t pendingHigh_ = 0;
};

} // namespace utf16units
