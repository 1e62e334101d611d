/*
 * Turns marked-up text into measured lines. RichText::parse splits the source into plain text,
 * style spans and a map from plain bytes back to source bytes. layoutText then takes one paragraph
 * at a time, collects the places where it may break, fills each line with as much as fits and cuts
 * words that are too wide on their own. Widths come from measureRange, which follows the spans,
 * and line starts go back through the map so that they count tags.
 */
#include "engine/core/render/TextLayout.h"

#include "engine/core/render/Unicode.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

FontStyle combine(bool bold, bool italic) {
    if (bold && italic) return FontStyle::BoldItalic;
    if (bold) return FontStyle::Bold;
    if (italic) return FontStyle::Italic;
    return FontStyle::Normal;
}

std::optional<Color> namedColor(std::string_view v) {
    struct Named {
        const char* name;
        Color color;
    };
    // As in HTML, "green" is the half-bright colour and "lime" the full one.
    static const Named names[] = {
        {"black", Color::black}, {"blue", Color::blue},   {"cyan", Color::cyan},  {"green", {0, 0.5f, 0}},
        {"grey", Color::grey},   {"gray", Color::gray},   {"lime", Color::green}, {"magenta", Color::magenta},
        {"red", Color::red},     {"white", Color::white}, {"yellow", {1, 1, 0}},  {"orange", {1, 0.647f, 0}},
    };
    for (auto& n : names)
        if (v == n.name) return n.color;
    return Color::fromHex(v);
}

// What the tags read so far have switched on. Bold and italic are depths, not flags, so after
// "<b><b>x</b>" the text is still bold; colours form a stack whose top applies.
struct TagState {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
};

// Recognises a tag at `pos`; returns its length, or 0 when the text there is no tag.
size_t readTag(std::string_view s, size_t pos, TagState& st) {
    size_t close = s.find('>', pos);
    // A '>' more than 40 bytes away does not close a tag, so a lone '<' in running text stays
    // text.
    if (close == std::string_view::npos || close - pos > 40) return 0;
    std::string_view body = s.substr(pos + 1, close - pos - 1);
    bool ending = !body.empty() && body.front() == '/';
    if (ending) body.remove_prefix(1);
    // Without '=' the find gives npos, so the name is the whole body and the value is empty.
    std::string_view name = body.substr(0, body.find('='));
    std::string_view value = body.size() > name.size() ? body.substr(name.size() + 1) : std::string_view{};
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (name == "b") {
        // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
        st.bold = std::max(0, st.bold + (ending ? -1 : 1));
    } else if (name == "i") {
        st.italic = std::max(0, st.italic + (ending ? -1 : 1));
    } else if (name == "color") {
        if (ending) {
            if (!st.colors.empty()) st.colors.pop_back();
        } else {
            auto c = namedColor(value);
            // A colour that cannot be read makes the whole tag ordinary, visible text.
            if (!c) return 0;
            st.colors.push_back(*c);
        }
    } else if (name == "size" || name == "material" || name == "quad") {
        // accepted and dropped
    } else {
        return 0;
    }
    return close - pos + 1;
}

} // namespace

// Copies the source byte by byte, leaving out recognised tags and starting a new span after each.
// With a normal base style "a<b>c</b>" gives the plain text "ac", a normal span [0, 1), a bold
// span [1, 2) and the source bytes 0, 4, 9.
RichText RichText::parse(std::string_view source, bool rich, FontStyle baseStyle) {
    RichText out;
    out.plain.reserve(source.size());
    out.sourceByte.reserve(source.size() + 1);
    bool baseBold = baseStyle == FontStyle::Bold || baseStyle == FontStyle::BoldItalic;
    bool baseItalic = baseStyle == FontStyle::Italic || baseStyle == FontStyle::BoldItalic;
    TagState st;
    auto current = [&]() {
        RichSpan s;
        s.begin = out.plain.size();
        s.end = s.begin;
        if (!st.colors.empty()) s.color = st.colors.back();
        // Tags add to the base style and cannot take it away: "</b>" in a bold label leaves it
        // bold.
        s.style = combine(baseBold || st.bold > 0, baseItalic || st.italic > 0);
        return s;
    };
    RichSpan span = current();
    for (size_t pos = 0; pos < source.size();) {
        if (rich && source[pos] == '<') {
            TagState before = st;
            if (size_t len = readTag(source, pos, st)) {
                span.end = out.plain.size();
                // Tags standing next to each other would give empty spans, which are dropped.
                if (span.end > span.begin) out.spans.push_back(span);
                span = current();
                pos += len;
                continue;
            }
            st = before;
        }
        out.sourceByte.push_back(static_cast<uint32_t>(pos));
        out.plain += source[pos];
        ++pos;
    }
    span.end = out.plain.size();
    // Empty text still gets one empty span, so the list always has an entry.
    if (span.end > span.begin || out.spans.empty()) out.spans.push_back(span);
    // The entry past the end lets a line that starts at the very end of the text be mapped too.
    out.sourceByte.push_back(static_cast<uint32_t>(source.size()));
    return out;
}

// Cuts the range at span borders and adds up the pieces, each measured in its span's style; the
// rest of the request, such as the direction, comes from font.
float measureRange(FontService& fonts, const RichText& text, size_t begin, size_t end,
                   const FontRequest& font) {
    if (end <= begin) return 0;
    float w = 0;
    for (auto& s : text.spans) {
        size_t b = std::max(begin, s.begin), e = std::min(end, s.end);
        if (e <= b) continue;
        FontRequest r = font;
        r.style = s.style;
        w += fonts.measure(std::string_view(text.plain).substr(b, e - b), r);
    }
    return w;
}

TextLayoutResult layoutText(FontService& fonts, std::string_view source, const TextLayoutSettings& settings) {
    TextLayoutResult out;
    // A text has at least as many bytes as code points, so a source within the limit in bytes
    // needs no counting.
    if (source.size() > kMaxLaidOutCodePoints)
        source = source.substr(0, unicode::byteOffsetOf(source, kMaxLaidOutCodePoints));
    out.text = RichText::parse(source, settings.richText, settings.font.style);
    out.metrics = fonts.metrics(settings.font);
    out.lineAdvance = out.metrics.lineHeight * settings.lineSpacing;
    const std::string& s = out.text.plain;
    const bool wrap = settings.wrap && settings.maxWidth > 0;
    // A hair of tolerance: a text measured to exactly fit must not wrap through float noise.
    const float limit = settings.maxWidth + 0.01f;

    FontRequest paragraphFont = settings.font; // in the direction of the paragraph being laid out
    // Reads paragraphFont by reference, so the paragraph's direction must be set before anything
    // in it is measured.
    auto measure = [&](size_t b, size_t e) { return measureRange(fonts, out.text, b, e, paragraphFont); };
    // White space at the end of a line counts neither towards its width nor towards whether it
    // fits.
    auto trimEnd = [&](size_t b, size_t e) {
        while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
            --e;
        return e;
    };
    // Skips UTF-8 continuation bytes (10xxxxxx), so that a measured prefix does not end inside a
    // character.
    auto characterEnd = [&](size_t at) {
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80)
            ++at;
        return at;
    };
    // Whether [b, e) is wider than the line, measuring little more of it than a line holds: a
    // prefix twice as long each time, so a long stretch costs about a line's worth, not its length.
    auto wider = [&](size_t b, size_t e) {
        for (size_t n = 64; b + n < e; n *= 2)
            if (measure(b, characterEnd(b + n)) > limit) return true;
        return measure(b, e) > limit;
    };
    // In Auto the first strongly directed character decides; a paragraph of digits or punctuation
    // alone runs left to right.
    auto paragraphRtl = [&](size_t b, size_t e) {
        if (settings.direction != TextDirection::Auto)
            return settings.direction == TextDirection::RightToLeft;
        for (size_t p = b; p < e;) {
            char32_t cp = unicode::decode(s, p);
            if (unicode::isStrong(cp)) return unicode::isRightToLeft(cp);
        }
        return false;
    };
    // Characters before each line start, counted on from the line before.
    size_t countedTo = 0, countedChars = 0;
    auto emit = [&](size_t b, size_t e, bool rtl) {
        TextLine line;
        line.begin = b;
        line.end = trimEnd(b, e);
        // The first line owns any tags before its first character.
        line.sourceByte = out.lines.empty() ? 0 : out.text.sourceByte[b];
        // Counts just the source between the two line starts, which saves recounting the text from
        // its beginning for each line.
        if (line.sourceByte >= countedTo) {
            countedChars += unicode::countCodePoints(source.substr(countedTo, line.sourceByte - countedTo));
        } else {
            countedChars = unicode::countCodePoints(source.substr(0, line.sourceByte));
        }
        countedTo = line.sourceByte;
        line.startCharIdx = static_cast<int>(countedChars);
        line.width = measure(line.begin, line.end);
        line.rightToLeft = rtl;
        out.lines.push_back(line);
    };

    size_t paraStart = 0;
    // The furthest break known to fit the current line, valid only while hasFit is set.
    size_t fitsEnd = 0, fitsNext = 0;
    bool hasFit = false;
    while (true) {
        size_t paraEnd = s.find('\n', paraStart);
        if (paraEnd == std::string::npos) paraEnd = s.size();
        bool rtl = paragraphRtl(paraStart, paraEnd);
        paragraphFont.rightToLeft = rtl;
        if (!wrap) {
            emit(paraStart, paraEnd, rtl);
        } else {
            // Break opportunities: after a run of spaces, and on both sides of an ideograph.
            struct Break {
                size_t contentEnd; // the line would end here
                size_t nextStart;  // and the next one start here
            };
            std::vector<Break> breaks;
            for (size_t p = paraStart; p < paraEnd;) {
                size_t at = p;
                char32_t cp = unicode::decode(s, p);
                if (cp == ' ' || cp == '\t' || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200A)) {
                    size_t q = p;
                    while (q < paraEnd && (s[q] == ' ' || s[q] == '\t'))
                        ++q;
                    // The line ends before the spaces and the next one starts after them: "ab cd"
                    // gives {2, 3} here.
                    breaks.push_back({at, q});
                    p = q;
                } else if (unicode::isWide(cp)) {
                    // No break before the paragraph's first character, as it would only make an
                    // empty line.
                    if (at > paraStart) breaks.push_back({at, at});
                    breaks.push_back({p, p});
                }
            }
            // The paragraph's end is always the last break; the shortcut below keeps just this
            // one.
            breaks.push_back({paraEnd, paraEnd});
            // Most texts fit their line whole: one measurement instead of one per word.
            if (!wider(paraStart, trimEnd(paraStart, paraEnd)))
                breaks.erase(breaks.begin(), breaks.end() - 1);
            size_t lineStart = paraStart;
            bool emitted = false;
            // Goes on to the next break while the line fits and falls back to the last fit when it
            // does not. If a line holds five equal characters, "aa bb cc" has breaks ending at 2,
            // 5 and 8: 2 and 5 fit, 8 does not, so [0, 5) is emitted and the next line starts at
            // 6.
            for (size_t i = 0; i < breaks.size();) {
                const Break b = breaks[i];
                // A break at or before the line's start would give an empty line. This also keeps
                // spaces that open a paragraph in its first line.
                if (b.contentEnd <= lineStart && b.contentEnd != paraEnd) {
                    ++i;
                    continue;
                }
                if (!wider(lineStart, trimEnd(lineStart, b.contentEnd))) {
                    fitsEnd = b.contentEnd;
                    fitsNext = b.nextStart;
                    hasFit = true;
                    ++i;
                    continue;
                }
                if (hasFit) {
                    emit(lineStart, fitsEnd, rtl);
                    emitted = true;
                    lineStart = fitsNext;
                    hasFit = false;
                    continue; // the same break again, from the new line start
                }
                // One word longer than the line: break it between characters (at least one), after
                // the last that fits. Only the stretch a line can hold is looked at, by bisection.
                size_t reach = 64;
                // Doubles the stretch until it is too wide or covers the word, which bounds the
                // candidates gathered below.
                while (lineStart + reach < b.contentEnd &&
                       measure(lineStart, characterEnd(lineStart + reach)) <= limit)
                    reach *= 2;
                std::vector<size_t> ends;
                for (size_t p = lineStart; p < b.contentEnd && p <= lineStart + reach;) {
                    size_t q = p;
                    unicode::decode(s, q);
                    while (q < b.contentEnd) { // marks stay with their letter
                        size_t r = q;
                        if (!unicode::isCombining(unicode::decode(s, r))) break;
                        q = r;
                    }
                    ends.push_back(q);
                    p = q;
                }
                if (ends.empty()) ends.push_back(b.contentEnd);
                // Entry 0 is never measured: one character goes on the line even when it is wider,
                // so each cut moves forward.
                size_t lo = 0, hi = ends.size() - 1;
                while (lo < hi) {
                    // Rounding up keeps mid above lo, so lo = mid always narrows the range: 3 and
                    // 4 give 4, where rounding down would give 3 for ever.
                    const size_t mid = (lo + hi + 1) / 2;
                    if (measure(lineStart, ends[mid]) <= limit)
                        lo = mid;
                    else
                        hi = mid - 1;
                }
                const size_t cut = ends[lo];
                emit(lineStart, cut, rtl);
                emitted = true;
                // The break index stays put, so the rest of the word is tried against the same
                // break.
                lineStart = cut;
            }
            // The loop leaves the last fitting stretch to this line. An empty paragraph gets its
            // empty line here, while one whose trailing spaces were passed over by a wrap gets no
            // extra line.
            if (lineStart < paraEnd || !emitted) emit(lineStart, paraEnd, rtl);
            // A fit left from this paragraph would otherwise be taken for one in the next.
            hasFit = false;
        }
        if (paraEnd >= s.size()) break;
        paraStart = paraEnd + 1; // a text ending in a line break ends with an empty line
    }
    for (auto& l : out.lines)
        out.width = std::max(out.width, l.width);
    // With a line height of 20 and a spacing of 1.5 the advance is 30, so three lines are 2 * 30 +
    // 20 = 80 high.
    out.height = out.heightOfLines(out.lines.size());
    return out;
}

} // namespace engine
