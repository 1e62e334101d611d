#pragma once
// Keys, command names and notification names are compared without regard to (ASCII) case. These
// hash and compare a key as if lower-cased, so a look-up with the caller's spelling needs no copy.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

inline char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string asciiLowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = asciiLower(c);
    return out;
}

inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

namespace caseinsensitive_detail {

// Eight bytes at a time: every ASCII capital gets its 0x20 bit, every other byte stays.
inline uint64_t lower8(uint64_t x) {
    const uint64_t heptets = x & 0x7f7f7f7f7f7f7f7full;
    const uint64_t aboveZ = heptets + 0x2525252525252525ull; // high bit set when the byte > 'Z'
    const uint64_t fromA = heptets + 0x3f3f3f3f3f3f3f3full;  // high bit set when the byte >= 'A'
    const uint64_t upper = ~x & (fromA ^ aboveZ) & 0x8080808080808080ull;
    return x | (upper >> 2);
}

inline uint64_t load8(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// Texts of fewer than eight bytes, byte by byte (missing bytes read as 0).
inline uint64_t loadShort(const char* p, size_t n) {
    uint64_t w = 0;
    for (size_t k = 0; k < n; ++k)
        w |= static_cast<uint64_t>(static_cast<unsigned char>(p[k])) << (8 * k);
    return w;
}

} // namespace caseinsensitive_detail

struct CaseInsensitiveHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept {
        using namespace caseinsensitive_detail;
        const char* p = text.data();
        const size_t n = text.size();
        uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
        auto mix = [&h](uint64_t w) { h = (h ^ lower8(w)) * 0xff51afd7ed558ccdull; };
        if (n < 8) {
            mix(loadShort(p, n));
        } else {
            for (size_t i = 0; i + 8 <= n; i += 8)
                mix(load8(p + i));
            if (n % 8 != 0) mix(load8(p + n - 8)); // the last eight bytes, overlapping
        }
        h ^= h >> 32;
        h *= 0xc4ceb9fe1a85ec53ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

// a equals b ignoring case, where a is already lower-case (a stored key).
inline bool equalsLowercaseKey(std::string_view lowerKey, std::string_view b) {
    using namespace caseinsensitive_detail;
    const size_t n = lowerKey.size();
    if (n != b.size()) return false;
    if (n < 8) return loadShort(lowerKey.data(), n) == lower8(loadShort(b.data(), n));
    for (size_t i = 0; i + 8 <= n; i += 8)
        if (load8(lowerKey.data() + i) != lower8(load8(b.data() + i))) return false;
    return n % 8 == 0 || load8(lowerKey.data() + n - 8) == lower8(load8(b.data() + n - 8));
}

struct CaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        using namespace caseinsensitive_detail;
        const size_t n = a.size();
        if (n != b.size()) return false;
        if (n < 8) return lower8(loadShort(a.data(), n)) == lower8(loadShort(b.data(), n));
        for (size_t i = 0; i + 8 <= n; i += 8)
            if (lower8(load8(a.data() + i)) != lower8(load8(b.data() + i))) return false;
        return n % 8 == 0 || lower8(load8(a.data() + n - 8)) == lower8(load8(b.data() + n - 8));
    }
};
