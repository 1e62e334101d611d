#pragma once
// The little Unicode knowledge text layout and font fallback need: UTF-8 decoding, scripts,
// direction and where lines may break.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

enum class Script {
    Common,
    Latin,
    Greek,
    Cyrillic,
    Armenian,
    Hebrew,
    Arabic,
    Devanagari,
    Thai,
    Georgian,
    Hangul,
    Han,
    Hiragana,
    Katakana,
    Symbols
};

namespace unicode {

// The code point at byte `pos`, advancing `pos` past it; U+FFFD (advancing one byte) for a
// malformed sequence, so bad text never stalls a loop.
char32_t decode(std::string_view text, size_t& pos);
void append(std::string& out, char32_t cp);
size_t countCodePoints(std::string_view text);
// The byte offset of the code point with the given index (the text's size past the end).
size_t byteOffsetOf(std::string_view text, size_t codePointIndex);

Script scriptOf(char32_t cp);
// The ISO 15924 tag the shaper wants ("Latn", "Arab", ...), "Zyyy" for common characters.
const char* scriptTag(Script script);
bool isRightToLeft(char32_t cp);
// Letters and other characters with a direction of their own (not spaces, digits or marks).
bool isStrong(char32_t cp);
bool isSpace(char32_t cp);
// Ideographs and kana: a line may break before and after each of them.
bool isWide(char32_t cp);
// Combining marks take no room of their own.
bool isCombining(char32_t cp);

} // namespace unicode
} // namespace engine
