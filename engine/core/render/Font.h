#pragma once
// A font: a named stack of font files. Text is drawn with the first face of the stack that has
// a character's glyph, and a face may claim scripts it should draw even when an earlier face has
// the glyphs too (the Arabic face draws Arabic although DejaVu has rough Arabic letters). That
// gives every shipped language its glyphs from one default font; a language may still get a
// stack of its own (Font::forLanguage).
//
// Files are file names looked up in the font folders: $SNORVY_FONT_DIR, data/fonts, then the
// system's DejaVu, Noto, Droid, League Spartan and Quicksand folders. Missing files are skipped.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct FontFace {
    std::string regular;
    std::string bold;                 // falls back to regular
    std::string italic;               // falls back to regular
    std::string boldItalic;           // falls back to bold, then regular
    std::vector<std::string> scripts; // ISO 15924 tags this face is preferred for

    const std::string& file(FontStyle style) const;
    bool prefers(std::string_view scriptTag) const;
};

class Font {
public:
    static std::shared_ptr<Font> create(std::string name, std::vector<FontFace> faces, int defaultSize = 14);
    // The registered font of that name; the default font (with a warning) for an unknown name.
    static std::shared_ptr<Font> named(std::string_view name);
    static void registerFont(std::shared_ptr<Font> font);
    // "DejaVuSans" with fallbacks for every shipped script.
    static std::shared_ptr<Font> defaultFont();
    // A font stack for a language code ("AR", "he", "ja", ...): the default stack reordered so
    // the language's own face comes first.
    static std::shared_ptr<Font> forLanguage(std::string_view languageCode);

    // Folders searched for font files, in order, and the full path of a file (empty if none).
    static std::vector<std::string> searchFolders();
    static std::string resolve(std::string_view file);

    const std::string& name() const { return name_; }
    const std::vector<FontFace>& faces() const { return faces_; }
    int defaultSize() const { return defaultSize_; }
    uint64_t serial() const { return serial_; }

    // Asks the renderer to prepare these characters (glyph caches); size 0 means the default size.
    void requestCharactersInTexture(std::string_view characters, int size = 0,
                                    FontStyle style = FontStyle::Normal);

private:
    Font() = default;
    std::string name_;
    std::vector<FontFace> faces_;
    int defaultSize_ = 14;
    uint64_t serial_ = 0;
};

} // namespace engine
