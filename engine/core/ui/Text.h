#pragma once
// A UI text: UTF-8, a font and size, colour, alignment, wrapping and rich-text tags.
//
// The text is laid out in pixels at the size it is drawn (the canvas scale included), whenever
// something it depends on has changed and someone asks: drawing, the layout pass, or the line
// queries below. So lineCount() and lineStartIndices() describe the lines as they are shown now.

#include "engine/core/render/Font.h"
#include "engine/core/render/TextLayout.h"
#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    std::shared_ptr<Font> font; // nullptr: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    TextDirection direction = TextDirection::Auto;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The lines shown (after truncation), their first characters' indices in text() (code
    // points, rich-text tags included) and the font size best fit chose.
    int lineCount();
    std::vector<int> lineStartIndices();
    const std::vector<TextLine>& lines();
    int fontSizeUsed();

    // Canvas units: the width of the unwrapped text, and the height at the current width.
    float preferredWidth();
    float preferredHeight();

    void calculateLayoutInput(int axis) override;
    // Measured for what the text shows now, also outside a layout pass.
    float preferredSize(int axis) const override;
    float minSize(int) const override { return 0; }
    bool providesLayout() const override { return true; }

    void drawGraphic(DrawContext& context) override;

private:
    // What a layout depends on besides the text itself (kept apart, so a check copies nothing).
    struct Key {
        uint64_t font = 0;
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;
        float lineSpacing = 1;
        bool wrap = true;
        float widthPx = 0;
        float heightPx = 0;
        bool rich = true;
        bool truncate = true;
        TextDirection direction = TextDirection::Auto;
        bool bestFit = false;
        int minSize = 0, maxSize = 0;
        const void* fonts = nullptr; // the measuring service
        bool operator==(const Key&) const = default;
    };
    float pixelScale() const;
    Key currentKey() const;
    void ensureLayout();
    TextLayoutResult layoutAt(int pixelSize, bool wrap, float widthPx) const;

    // The draw of the current layout at the current place and colour, built when one changes.
    struct DrawInputs {
        uint64_t layout = 0;
        Vector2 topLeft, bottomRight;
        Color color;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool operator==(const DrawInputs&) const = default;
    };
    void buildDraw(const DrawInputs& in, const Font* font);

    std::string text_;
    Key key_;
    std::string laidOutText_;
    uint64_t layoutSerial_ = 0;
    DrawInputs drawInputs_;
    TextDraw draw_;
    // The preferred sizes, and what they were measured for.
    Key preferredKey_[2];
    std::string preferredText_[2];
    float preferredValue_[2] = {0, 0};
    bool preferredValid_[2] = {false, false};
    bool laidOut_ = false;
    TextLayoutResult layout_;
    size_t visibleLines_ = 0;
    std::vector<TextLine> visible_;
    int usedSize_ = 0;
};

} // namespace engine
