/*
 * Lays out text in screen pixels, caches the result and turns it into a draw of positioned,
 * coloured segments. The line queries and drawGraphic() go through ensureLayout(), which redoes
 * the work only when the text or its Key has changed. Each new layout raises layoutSerial_, and
 * that number is part of the draw inputs, so a stale draw is rebuilt by buildDraw(). Preferred
 * sizes are measured and cached apart from this, and leave the shown layout alone.
 */
#include "engine/core/ui/Text.h"

#include "engine/core/render/FontService.h"
#include "engine/core/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kCollapsedScale = 0.0001f;
}

// Takes the vertical scale without its sign, so a flipped text still gets a positive size. A
// missing or collapsed transform yields 1, which keeps the divisions by this scale from blowing
// up.
float Text::pixelScale() const {
    RectTransform* rt = rectTransform();
    float s = rt ? std::fabs(rt->lossyScale().y) : 1.0f;
    return s > kCollapsedScale ? s : 1.0f;
}

// Whatever layoutAt() or best fit reads besides the text must be represented here, or a change to
// it would leave an old layout in use.
Text::Key Text::currentKey() const {
    Key k;
    const Font* f = font ? font.get() : Font::defaultFont().get();
    k.font = f->serial();
    float scale = pixelScale();
    int size = resizeTextForBestFit ? resizeTextMaxSize : fontSize;
    // A fontSize of 14 at scale 1.5 gives 21 pixels; tiny scales still give at least 1. With best
    // fit this holds the maximum size, and ensureLayout() picks the one used.
    k.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
    k.style = fontStyle;
    k.lineSpacing = lineSpacing;
    k.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    k.widthPx = r.width * scale;
    k.heightPx = r.height * scale;
    k.rich = supportRichText;
    k.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    k.direction = direction;
    k.bestFit = resizeTextForBestFit;
    k.minSize = std::max(1, static_cast<int>(std::lround(resizeTextMinSize * scale)));
    k.maxSize = std::max(1, static_cast<int>(std::lround(resizeTextMaxSize * scale)));
    // The address identifies the active service, so switching to another one forces a new layout.
    k.fonts = &FontService::active();
    return k;
}

// Changes no member, so best fit can try several sizes and the preferred measurements can run
// without disturbing layout_.
TextLayoutResult Text::layoutAt(int pixelSize, bool wrap, float widthPx) const {
    TextLayoutSettings s;
    s.font = {font ? font.get() : Font::defaultFont().get(), fontStyle, pixelSize};
    s.lineSpacing = lineSpacing;
    s.wrap = wrap;
    s.maxWidth = widthPx;
    s.richText = supportRichText;
    s.direction = direction;
    return layoutText(FontService::active(), text_, s);
}

void Text::ensureLayout() {
    Key k = currentKey();
    if (laidOut_ && k == key_ && text_ == laidOutText_) return;
    key_ = k;
    laidOutText_ = text_;
    laidOut_ = true;
    ++layoutSerial_;
    int size = k.pixelSize;
    if (k.bestFit) {
        // The largest size whose lines fit the rect, by bisection.
        int lo = std::min(k.minSize, k.maxSize), hi = std::max(k.minSize, k.maxSize);
        // The half pixel of slack in both checks keeps rounding from rejecting a size that just
        // fits.
        auto fits = [&](int px) {
            TextLayoutResult r = layoutAt(px, k.wrap, k.widthPx);
            if (r.height > k.heightPx + 0.5f) return false;
            for (auto& l : r.lines)
                if (l.width > k.widthPx + 0.5f) return false;
            // A word broken across two lines ("Part" / "ir") reads as two words: a size that
            // needs it does not fit while a smaller one keeps the word whole.
            for (size_t i = 1; i < r.lines.size(); ++i)
                if (r.lines[i].begin == r.lines[i - 1].end && r.lines[i].begin > r.lines[i - 1].begin)
                    return false;
            return true;
        };
        // Stays at the smallest size if nothing fits.
        size = lo;
        // With 10 to 40 the first try is 25; if it fits, the range becomes 26 to 40 and the next
        // try is 33. This relies on smaller sizes fitting whenever a larger one does.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (fits(mid)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    usedSize_ = size;
    // Laid out once more, because the last size tried need not be the one chosen.
    layout_ = layoutAt(size, k.wrap, k.widthPx);
    visibleLines_ = layout_.lines.size();
    // Whole lines are dropped from the end. If even the first is too tall, no line remains and
    // nothing is drawn.
    if (k.truncate) {
        while (visibleLines_ > 0 && layout_.heightOfLines(visibleLines_) > k.heightPx + 0.5f)
            --visibleLines_;
    }
    visible_.assign(layout_.lines.begin(), layout_.lines.begin() + static_cast<long>(visibleLines_));
}

int Text::lineCount() {
    ensureLayout();
    return static_cast<int>(visibleLines_);
}

std::vector<int> Text::lineStartIndices() {
    ensureLayout();
    std::vector<int> out;
    for (size_t i = 0; i < visibleLines_; ++i)
        out.push_back(layout_.lines[i].startCharIdx);
    return out;
}

const std::vector<TextLine>& Text::lines() {
    ensureLayout();
    return visible_;
}

int Text::fontSizeUsed() {
    ensureLayout();
    // Back from pixels to the unit of fontSize: 21 pixels at scale 1.5 reads as 14.
    return static_cast<int>(std::lround(usedSize_ / pixelScale()));
}

float Text::preferredWidth() {
    Key k = currentKey();
    k.widthPx = k.heightPx = 0; // the unwrapped width depends on neither
    // Slot 0 of the preferred arrays caches the width and slot 1 the height, each with its own key
    // and text, so measuring one does not invalidate the other.
    if (preferredValid_[0] && k == preferredKey_[0] && text_ == preferredText_[0]) return preferredValue_[0];
    preferredKey_[0] = k;
    preferredText_[0] = text_;
    preferredValid_[0] = true;
    float scale = pixelScale();
    // Under best fit the preferred size is measured at the minimum font size, not at the size
    // chosen for the current rectangle.
    int px = std::max(
        1, static_cast<int>(std::lround((resizeTextForBestFit ? resizeTextMinSize : fontSize) * scale)));
    return preferredValue_[0] = layoutAt(px, false, 0).width / scale;
}

float Text::preferredHeight() {
    Key k = currentKey();
    // Height is the result here, so the rectangle's height must not invalidate the cache; the
    // width stays in the key because it decides where lines wrap.
    k.heightPx = 0;
    if (preferredValid_[1] && k == preferredKey_[1] && text_ == preferredText_[1]) return preferredValue_[1];
    preferredKey_[1] = k;
    preferredText_[1] = text_;
    preferredValid_[1] = true;
    float scale = pixelScale();
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width * scale : 0;
    int px = std::max(
        1, static_cast<int>(std::lround((resizeTextForBestFit ? resizeTextMinSize : fontSize) * scale)));
    return preferredValue_[1] =
               layoutAt(px, horizontalOverflow == HorizontalWrapMode::Wrap, width).height / scale;
}

float Text::preferredSize(int axis) const {
    // The measurements are caches, not state a caller can see change.
    auto* self = const_cast<Text*>(this);
    return axis == 0 ? self->preferredWidth() : self->preferredHeight();
}

void Text::calculateLayoutInput(int axis) {
    // The result is dropped on purpose: the call fills the cache that later preferredSize() calls
    // read.
    preferredSize(axis); // measured now, while the pass runs
}

void Text::drawGraphic(DrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || text_.empty()) return;
    // Scaled to nothing (a pop's first pose), the text is gone: laid out at the unscaled size it
    // measures by, it would show full size and more at a single point.
    const Vector3 scale = rt->lossyScale();
    if (std::fabs(scale.x) <= kCollapsedScale || std::fabs(scale.y) <= kCollapsedScale) return;
    ensureLayout();
    if (visibleLines_ == 0) return;
    DrawInputs in;
    in.color = baseStyle(ctx).color;
    if (in.color.a <= 0) return;
    Rect r = rt->rect();
    in.layout = layoutSerial_;
    in.topLeft = ctx.pixel(rt->transformPoint({r.xMin(), r.yMax(), 0}));
    in.bottomRight = ctx.pixel(rt->transformPoint({r.xMax(), r.yMin(), 0}));
    in.alignment = alignment;
    // A contentKey of 0 means no draw has been built yet. After that, a new layout, place, colour
    // or alignment triggers a rebuild.
    if (draw_.contentKey == 0 || !(in == drawInputs_))
        buildDraw(in, font ? font.get() : Font::defaultFont().get());
    if (!draw_.lines.empty()) ctx.renderer.drawText(draw_);
}

void Text::buildDraw(const DrawInputs& in, const Font* drawFont) {
    drawInputs_ = in;
    const Vector2 topLeft = in.topLeft, bottomRight = in.bottomRight;
    const Color base = in.color;
    // The transformed corners may arrive swapped, for instance under a negative scale, so the
    // smaller coordinates are taken as left and top.
    float left = std::min(topLeft.x, bottomRight.x), top = std::min(topLeft.y, bottomRight.y);
    float widthPx = std::fabs(bottomRight.x - topLeft.x), heightPx = std::fabs(bottomRight.y - topLeft.y);
    TextDraw& draw = draw_;
    const uint64_t previous = draw.contentKey;
    draw.lines.clear();
    draw.font = drawFont;
    draw.pixelSize = usedSize_;
    draw.ascent = layout_.metrics.ascent;
    float textHeight = layout_.heightOfLines(visibleLines_);
    // The spare height is shared out by the alignment: 100 pixels of room, 40 of text and a
    // fraction of 0.5 start the text 30 below the top.
    float y0 = top + (heightPx - textHeight) * verticalFractionFromTop(in.alignment);
    const RichText& rich = layout_.text;
    for (size_t i = 0; i < visibleLines_; ++i) {
        const TextLine& line = layout_.lines[i];
        // An empty line draws nothing but keeps its row, since out.y is computed from the index i.
        if (line.end <= line.begin) continue;
        TextDrawLine out;
        out.width = line.width;
        out.rightToLeft = line.rightToLeft;
        out.x = std::round(left + (widthPx - line.width) * horizontalFraction(in.alignment));
        out.y = std::round(y0 + layout_.lineAdvance * static_cast<float>(i));
        float at = 0;
        for (const RichSpan& span : rich.spans) {
            // The part of the span that lies on this line: a line of 5 to 12 and a span of 8 to 20
            // share 8 to 12.
            size_t b = std::max(line.begin, span.begin), e = std::min(line.end, span.end);
            if (e <= b) continue;
            TextSegment seg;
            seg.text = rich.plain.substr(b, e - b);
            seg.style = span.style;
            if (span.color) {
                seg.color = *span.color;
                // A span's own colour replaces the base colour, but the base alpha still applies,
                // so fading the text fades coloured spans too.
                seg.color.a *= base.a;
            } else {
                seg.color = base;
            }
            FontRequest req{draw.font, span.style, usedSize_, line.rightToLeft};
            seg.width = FontService::active().measure(seg.text, req);
            seg.x = line.rightToLeft ? line.width - at - seg.width : at;
            at += seg.width;
            out.segments.push_back(std::move(seg));
        }
        draw.lines.push_back(std::move(out));
    }
    draw.contentKey = contentKeyOf(draw);
    // Names the earlier content this draw supersedes, or 0 if the content is unchanged or this is
    // the first build.
    draw.replacesKey = previous != draw.contentKey ? previous : 0;
}

} // namespace engine
