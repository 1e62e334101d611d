/*
 * Loads the whole font file into memory, finds its character map once in the constructor, and
 * answers each hasGlyph() call from the stored subtable offsets. Reads beyond the end of the data
 * give 0, so a missing or cut-off file mostly ends as "no subtable" or "no glyph". Check valid()
 * first to tell an unreadable font from one that lacks a character.
 */
#pragma once
// Reads a TrueType/OpenType file's character map, to tell whether the font draws a character.
// Enough of the format for the fonts the game ships: Unicode subtables of format 4 and 12.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace uitest {

class TrueTypeCmap {
public:
    explicit TrueTypeCmap(const std::string& path) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        // The file is opened at its end, so tellg() is its size. A file that does not open gives
        // an empty buffer, and valid() is then false.
        data_.resize(in ? static_cast<size_t>(in.tellg()) : 0);
        in.seekg(0);
        in.read(data_.data(), static_cast<std::streamsize>(data_.size()));
        findSubtables();
    }

    bool valid() const { return format4_ != 0 || format12_ != 0; }

    // A format 12 table decides alone when there is one. Format 4 holds 16-bit codes only, and
    // without the range check U+1F600 would be cut to U+F600 and looked up as that.
    bool hasGlyph(char32_t c) const {
        if (format12_ != 0) return lookup12(format12_, c);
        if (format4_ != 0 && c <= 0xFFFF) return lookup4(format4_, static_cast<uint16_t>(c));
        return false;
    }

private:
    // The format stores numbers with the high byte first: bytes 01 02 read as 258.
    uint16_t u16(size_t at) const {
        return at + 2 <= data_.size() ? static_cast<uint16_t>(byte(at) << 8 | byte(at + 1)) : 0;
    }
    uint32_t u32(size_t at) const { return static_cast<uint32_t>(u16(at)) << 16 | u16(at + 2); }
    uint8_t byte(size_t at) const { return static_cast<uint8_t>(data_[at]); }

    void findSubtables() {
        const uint16_t tables = u16(4);
        size_t cmap = 0;
        for (uint16_t i = 0; i < tables; ++i) {
            // A 12-byte header is followed by 16-byte table records, so record 2 starts at 44; the
            // table's offset stands 8 bytes into its record.
            const size_t record = 12 + 16u * i;
            if (data_.size() >= record + 16 && std::string(&data_[record], 4) == "cmap")
                cmap = u32(record + 8);
        }
        if (cmap == 0) return;
        const uint16_t count = u16(cmap + 2);
        for (uint16_t i = 0; i < count; ++i) {
            const size_t record = cmap + 4 + 8u * i;
            const uint16_t platform = u16(record), encoding = u16(record + 2);
            const size_t sub = cmap + u32(record + 4);
            const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
            if (!unicode) continue;
            if (u16(sub) == 4 && format4_ == 0) format4_ = sub;
            if (u16(sub) == 12 && format12_ == 0) format12_ = sub;
        }
    }

    bool lookup4(size_t sub, uint16_t c) const {
        const uint16_t segments = u16(sub + 6) / 2;
        // Four arrays of 2-byte entries follow each other, with 2 padding bytes after the first.
        // For a subtable at 100 with 3 segments they start at 114, 122, 128 and 134.
        const size_t ends = sub + 14, starts = ends + 2u * segments + 2, deltas = starts + 2u * segments,
                     ranges = deltas + 2u * segments;
        for (uint16_t i = 0; i < segments; ++i) {
            // Segments are sorted by end code, so the first one that ends at or after c is the
            // only one that can hold it. If it starts after c, the character lies in a gap.
            if (c > u16(ends + 2u * i)) continue;
            const uint16_t start = u16(starts + 2u * i);
            if (c < start) return false;
            const uint16_t delta = u16(deltas + 2u * i), range = u16(ranges + 2u * i);
            // The sum wraps at 65536, which is how a delta lowers a code: 65 + 65500 gives glyph
            // 29. Glyph 0 means the character is missing.
            if (range == 0) return static_cast<uint16_t>(c + delta) != 0;
            // The range offset counts from the position of its own entry in the file, not from the
            // start of the subtable.
            const uint16_t glyph = u16(ranges + 2u * i + range + 2u * (c - start));
            return glyph != 0 && static_cast<uint16_t>(glyph + delta) != 0;
        }
        return false;
    }

    bool lookup12(size_t sub, char32_t c) const {
        const uint32_t groups = u32(sub + 12);
        for (uint32_t i = 0; i < groups; ++i) {
            const size_t group = sub + 16 + 12u * i;
            // Glyphs run on in step with the codes: in a group 65..90 that starts at glyph 36,
            // code 67 is glyph 38.
            if (c >= u32(group) && c <= u32(group + 4)) return u32(group + 8) + (c - u32(group)) != 0;
        }
        return false;
    }

    std::vector<char> data_;
    size_t format4_ = 0;
    size_t format12_ = 0;
};

} // namespace uitest
