#pragma once
// Measuring text: the part of a font back end text layout needs. The SDL back end measures with
// the real fonts; without one a fixed-metric service stands in, so layout and line breaking
// still work (and are predictable) in tests that never look at pixels.

#include "engine/core/render/Font.h"

#include <string_view>

namespace engine {

struct FontRequest {
    const Font* font = nullptr; // nullptr: the default font
    FontStyle style = FontStyle::Normal;
    int pixelSize = 14;
    // The direction of the paragraph the text stands in: spaces and punctuation between a
    // right-to-left and a left-to-right stretch take it.
    bool rightToLeft = false;
};

struct FontMetrics {
    float ascent = 0;     // pixels above the baseline
    float descent = 0;    // pixels below it (positive)
    float lineHeight = 0; // baseline to baseline
};

class FontService {
public:
    virtual ~FontService() = default;
    // The advance width of a single line of text in pixels.
    virtual float measure(std::string_view utf8, const FontRequest& request) = 0;
    virtual FontMetrics metrics(const FontRequest& request) = 0;
    virtual void prerender(std::string_view /*characters*/, const FontRequest& /*request*/) {}

    // The service text layout uses: the installed one, else the fixed-metric one.
    static FontService& active();
    static void setActive(FontService* service);
};

// Every character is half the pixel size wide (wide ideographs the full size, marks nothing);
// lines are 1.2 times the size apart.
class FixedMetricFontService : public FontService {
public:
    float measure(std::string_view utf8, const FontRequest& request) override;
    FontMetrics metrics(const FontRequest& request) override;
};

} // namespace engine
