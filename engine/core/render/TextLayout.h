#pragma once
// Breaking text into lines. Layout works in pixels at the size the text is drawn, so what fits
// when laid out fits when drawn. Rich-text tags (<b>, <i>, <color=...>, <size=...> and
// <material=...>, the last two ignored) are taken out of the drawn text; line start indices still
// count characters of the text as given, tags included.

#include "engine/core/Color.h"
#include "engine/core/render/FontService.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct RichSpan {
    size_t begin = 0; // bytes of the plain text
    size_t end = 0;
    std::optional<Color> color;
    FontStyle style = FontStyle::Normal;
};

struct RichText {
    std::string plain;                // the text without tags
    std::vector<RichSpan> spans;      // cover the plain text in order
    std::vector<uint32_t> sourceByte; // for each plain byte (and one past the end): its byte in the source

    static RichText parse(std::string_view source, bool rich, FontStyle baseStyle);
};

struct TextLine {
    size_t begin = 0;      // plain-text bytes of the drawn characters
    size_t end = 0;        // excludes the line break and the spaces a wrap ends on
    size_t sourceByte = 0; // where the line starts in the source text
    int startCharIdx = 0;  // the same as a character (code point) index
    float width = 0;       // pixels
    bool rightToLeft = false;
};

struct TextLayoutSettings {
    FontRequest font;
    float lineSpacing = 1.0f;
    bool wrap = true;
    float maxWidth = 0; // pixels; wrapping needs a positive width
    bool richText = true;
    TextDirection direction = TextDirection::Auto;
};

struct TextLayoutResult {
    RichText text;
    std::vector<TextLine> lines; // at least one, even for empty text
    FontMetrics metrics;
    float lineAdvance = 0; // pixels from one line's top to the next
    float width = 0;       // widest line
    float height = 0;      // all lines

    float heightOfLines(size_t count) const {
        return count == 0 ? 0 : lineAdvance * static_cast<float>(count - 1) + metrics.lineHeight;
    }
};

// Past this many characters a text is laid out only up to there: no label shows that much, and
// breaking a long unbroken stretch costs time that grows fast with its length.
inline constexpr size_t kMaxLaidOutCodePoints = 1000;

TextLayoutResult layoutText(FontService& fonts, std::string_view source, const TextLayoutSettings& settings);

// Width of plain-text bytes [begin, end) with the spans' styles.
float measureRange(FontService& fonts, const RichText& text, size_t begin, size_t end,
                   const FontRequest& font);

} // namespace engine
