/*
 * Converts between UTF-8 bytes and code points, and classifies code points by fixed ranges into
 * scripts, marks, spaces and wide characters. Counting and indexing both step through text with
 * decode, so they agree on what one code point is, even in malformed text. The direction and width
 * tests start from scriptOf and then add or take out ranges. Nothing here keeps state between
 * calls.
 */
#include "engine/core/render/Unicode.h"

namespace engine::unicode {

// pos must lie inside the text, because the first byte is read before any length check. Example:
// E2 82 AC has two extra bytes and starts from 0x02; the next byte makes it 0x82, the last one
// 0x20AC, and pos moves on by 3.
char32_t decode(std::string_view s, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++pos;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a sequence.
        ++pos;
        return 0xFFFD;
    }
    // pos + extra is the index of the last byte needed, so a sequence cut off by the end of the
    // text is refused before byte() reads past it.
    if (pos + extra >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char cc = byte(pos + i);
        if ((cc & 0xC0) != 0x80) {
            // Skipping just the lead byte keeps a good character that follows a broken lead: C3 41
            // gives U+FFFD and then 'A'.
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    // The smallest code point that needs 0, 1, 2 or 3 extra bytes. Anything lower was written
    // longer than necessary: C0 80 decodes to 0, which is below 0x80, and is refused. Surrogates
    // and values above 0x10FFFF are refused too.
    static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return cp;
}

// Picks the shortest form for the value: 0xE9 becomes C3 (0xC0 | 3) and A9 (0x80 | 0x29). The
// caller must pass a valid code point, since surrogates and values above 0x10FFFF are not
// filtered.
void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Each U+FFFD that decode reports counts as one, so the two bytes C3 41 count as two.
size_t countCodePoints(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n)
        decode(text, pos);
    return n;
}

// Walks from the start, so the cost grows with the index. The result is a position where decode
// begins a step, which makes it fit for cutting the text.
size_t byteOffsetOf(std::string_view text, size_t index) {
    size_t pos = 0;
    for (size_t n = 0; n < index && pos < text.size(); ++n)
        decode(text, pos);
    return pos;
}

// The first matching range wins. The multiplication and division signs (0xD7, 0xF7) sit among the
// Latin letters and are taken out, so they end up as Common, like ASCII digits and punctuation.
Script scriptOf(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
        (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c <= 0x1EFF))
        return Script::Latin;
    if (c >= 0x370 && c <= 0x3FF) return Script::Greek;
    if (c >= 0x400 && c <= 0x52F) return Script::Cyrillic;
    if (c >= 0x530 && c <= 0x58F) return Script::Armenian;
    if (c >= 0x590 && c <= 0x5FF) return Script::Hebrew;
    if ((c >= 0x600 && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F) || (c >= 0x8A0 && c <= 0x8FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
        return Script::Arabic;
    if (c >= 0xFB1D && c <= 0xFB4F) return Script::Hebrew;
    if (c >= 0x900 && c <= 0x97F) return Script::Devanagari;
    if (c >= 0xE00 && c <= 0xE7F) return Script::Thai;
    if (c >= 0x10A0 && c <= 0x10FF) return Script::Georgian;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x3130 && c <= 0x318F))
        return Script::Hangul;
    if (c >= 0x3040 && c <= 0x309F) return Script::Hiragana;
    if (c >= 0x30A0 && c <= 0x30FF) return Script::Katakana;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x20000 && c <= 0x2FFFF))
        return Script::Han;
    if ((c >= 0x2190 && c <= 0x2BFF) || (c >= 0x1F300 && c <= 0x1FAFF)) return Script::Symbols;
    return Script::Common;
}

const char* scriptTag(Script s) {
    switch (s) {
    case Script::Latin:
        return "Latn";
    case Script::Greek:
        return "Grek";
    case Script::Cyrillic:
        return "Cyrl";
    case Script::Armenian:
        return "Armn";
    case Script::Hebrew:
        return "Hebr";
    case Script::Arabic:
        return "Arab";
    case Script::Devanagari:
        return "Deva";
    case Script::Thai:
        return "Thai";
    case Script::Georgian:
        return "Geor";
    case Script::Hangul:
        return "Hang";
    case Script::Han:
        return "Hani";
    case Script::Hiragana:
        return "Hira";
    case Script::Katakana:
        return "Kana";
    case Script::Symbols:
    case Script::Common:
        break;
    }
    return "Zyyy";
}

bool isRightToLeft(char32_t cp) {
    Script s = scriptOf(cp);
    if (s != Script::Arabic && s != Script::Hebrew) return false;
    // Arabic-Indic digits run left to right inside right-to-left text.
    return !(cp >= 0x660 && cp <= 0x669) && !(cp >= 0x6F0 && cp <= 0x6F9);
}

// The zero-width joiner and non-joiner count as marks too. 0xE32 and 0xE33 are left out of the
// Thai range because those vowels take up room.
bool isCombining(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x591 && c <= 0x5C7) || (c >= 0x610 && c <= 0x61A) ||
           (c >= 0x64B && c <= 0x65F) || c == 0x670 || (c >= 0x6D6 && c <= 0x6ED) ||
           (c >= 0xE31 && c <= 0xE3A && c != 0xE32 && c != 0xE33) || (c >= 0xE47 && c <= 0xE4E) ||
           (c >= 0x900 && c <= 0x903) || (c >= 0x93A && c <= 0x94F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           c == 0x200D || c == 0x200C;
}

bool isStrong(char32_t cp) {
    // Marks must go first, since scriptOf would give many of them a script: 0x64B lies in the
    // Arabic range.
    if (isCombining(cp)) return false;
    Script s = scriptOf(cp);
    if (s == Script::Common || s == Script::Symbols) return false;
    return !(cp >= 0x660 && cp <= 0x669) && !(cp >= 0x6F0 && cp <= 0x6F9);
}

// Line breaks and the zero-width space 0x200B are not spaces here.
bool isSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0xA0 || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200A) ||
           cp == 0x202F || cp == 0x205F;
}

// scriptOf calls CJK punctuation and the full-width forms Common, so they are added by range.
// Hangul is not counted as wide.
bool isWide(char32_t cp) {
    Script s = scriptOf(cp);
    return s == Script::Han || s == Script::Hiragana || s == Script::Katakana ||
           (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

} // namespace engine::unicode
