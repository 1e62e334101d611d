/*
 * Sets an element's reading direction and recovers the lines it broke its text into. The lines are
 * cut out of the UTF-8 text by the element's line starts, which count code points and must first
 * be turned into byte offsets. They serve the log; the text itself is returned unchanged.
 */
#include "ui/text/RightToLeftLines.h"

#include "engine/core/render/Unicode.h"
#include "engine/core/ui/Text.h"

namespace rightToLeft {

void applyDirection(engine::Text& text, bool rightToLeft) {
    // A left-to-right language resets a direction of RightToLeft to Auto and leaves other settings
    // alone.
    if (rightToLeft)
        text.direction = engine::TextDirection::RightToLeft;
    else if (text.direction == engine::TextDirection::RightToLeft)
        text.direction = engine::TextDirection::Auto;
}

namespace {
// Byte offset of a code-point index in a UTF-8 text.
size_t byteOfCodePoint(const std::string& s, int index) {
    // In "aéb" the "é" takes two bytes, so index 2 gives byte 3. An index past the end gives the
    // size of the text.
    size_t at = 0;
    for (int i = 0; i < index && at < s.size(); ++i)
        engine::unicode::decode(s, at);
    return at;
}
} // namespace

std::vector<std::string> shownLines(engine::Text& text) {
    const std::string& s = text.text();
    const std::vector<int> starts = text.lineStartIndices();
    std::vector<std::string> lines;
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t begin = byteOfCodePoint(s, starts[i]);
        size_t end = i + 1 < starts.size() ? byteOfCodePoint(s, starts[i + 1]) : s.size();
        // Without this, end - begin would wrap to a huge unsigned value and substr would take the
        // whole rest of the text.
        if (end < begin) end = begin;
        std::string line = s.substr(begin, end - begin);
        // "ab\ncd" with starts 0 and 3 is cut into "ab\n" and "cd"; the line break is dropped to
        // leave "ab".
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string reorderedText(engine::Text& text, void (*lineLog)(std::string_view)) {
    if (lineLog != nullptr) {
        const std::vector<std::string> lines = shownLines(text);
        lineLog(std::to_string(lines.size()));
        // Taken as the original took them, last line first; the order shown stays the reading order.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            lineLog(*it);
        lineLog(text.text());
    }
    return text.text();
}

} // namespace rightToLeft
