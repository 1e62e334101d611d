#pragma once
// Text through SDL2_ttf: the font stacks of engine::Font opened at each pixel size, text split
// into runs by the face that has its glyphs and by direction (resolved as the bidirectional
// algorithm does for the paragraph's direction), each run shaped by HarfBuzz (joined Arabic
// letters, right-to-left order). Measuring and drawing share these runs, so what layout
// measured is what gets drawn.

#include "engine/core/render/FontService.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::desktop {

class SdlFontService : public FontService {
public:
    struct Run {
        TTF_Font* font = nullptr;
        std::string fontKey; // identifies font file, size and synthetic style
        std::string text;
        bool rightToLeft = false;
        uint8_t level = 0; // its embedding level: even reads left to right, odd right to left
        const char* script = "Zyyy";
        float width = 0;
        float ascent = 0;
    };

    SdlFontService();
    ~SdlFontService() override;
    SdlFontService(const SdlFontService&) = delete;
    SdlFontService& operator=(const SdlFontService&) = delete;

    float measure(std::string_view utf8, const FontRequest& request) override;
    FontMetrics metrics(const FontRequest& request) override;
    void prerender(std::string_view characters, const FontRequest& request) override;

    // The runs of one line in logical order.
    const std::vector<Run>& runs(std::string_view utf8, const FontRequest& request);
    // The indices of runs in the order they stand from left to right.
    static std::vector<size_t> visualOrder(const std::vector<Run>& runs);
    // Prepares a run's font for shaping it (direction and script).
    static void prepare(const Run& run);
    // Whether any font file could be opened.
    bool available();

private:
    struct Face {
        TTF_Font* font = nullptr;
        std::string key;
    };
    const Font& fontOf(const FontRequest& r) const;
    Face open(const std::string& file, int px, bool syntheticBold, bool syntheticItalic);
    // The whole font file, read once and shared by every size opened from it; nullptr when it
    // cannot be read.
    const std::vector<char>* fileBytes(const std::string& path);
    std::vector<Face> stack(const FontRequest& r);
    // The face that draws a character on its own: one preferred for its script, else the first
    // that has it (-1: none).
    static int faceDrawing(const std::vector<Face>& faces, const Font& font, char32_t cp);
    std::string cacheKey(std::string_view text, const FontRequest& r) const;

    // The font files, kept while fonts opened from them may read them (until the destructor).
    std::map<std::string, std::vector<char>> files_;
    bool ttfStarted_ = false;
    bool warnedMissing_ = false;
    std::map<std::string, TTF_Font*> open_;
    std::map<std::string, std::vector<Face>> stacks_;
    // Runs per (font, style, size, text); least recently used dropped past the limit.
    std::list<std::pair<std::string, std::vector<Run>>> lru_;
    std::unordered_map<std::string, decltype(lru_)::iterator> runIndex_;
    FixedMetricFontService fallback_;
};

} // namespace engine::desktop
