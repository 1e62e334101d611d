/*
 * Builds fonts as ordered stacks of faces, keeps them by name in one process-wide registry and
 * turns file names into full paths. Requests by name or language end at the default font when
 * nothing better fits, and a stack built for a language is registered so that later requests share
 * it. Faces carry bare file names; the path lookup is a separate step that remembers its answers
 * for the rest of the run. Preparing glyphs is handed to whichever FontService is active.
 */
#include "engine/core/render/Font.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/render/FontService.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace engine {
namespace {

// Counts from 1, so the 0 a Font starts with never matches a serial given out here.
uint64_t nextSerial() {
    static uint64_t n = 0;
    return ++n;
}

// A local static is built on first use, so a font can be registered during static initialisation
// elsewhere. The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<Font>, std::less<>>& registry() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> r;
    return r;
}

// Order is priority. The script faces stand after DejaVu and rely on their tags to be preferred;
// an empty style name makes file() fall back to another style.
std::vector<FontFace> defaultStack() {
    return {
        {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf", {}},
        {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "", "", {"Arab"}},
        {"NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf", "", "", {"Hebr"}},
        {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "", "", {"Thai"}},
        {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", "", "", {"Deva"}},
        {"NotoSansArmenian-Regular.ttf", "NotoSansArmenian-Bold.ttf", "", "", {"Armn"}},
        {"NotoSansGeorgian-Regular.ttf", "NotoSansGeorgian-Bold.ttf", "", "", {"Geor"}},
        // Chinese, Japanese and Korean, when Debian's fonts-droid-fallback is installed.
        {"DroidSansFallbackFull.ttf", "", "", "", {"Hani", "Hira", "Kana", "Hang"}},
        {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf", {}},
        {"NotoSansSymbols2-Regular.ttf", "", "", "", {}},
    };
}

std::string upper(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is required: toupper is undefined for the negative values a plain
    // char can hold.
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

const std::string& FontFace::file(FontStyle style) const {
    switch (style) {
    case FontStyle::Bold:
        return bold.empty() ? regular : bold;
    case FontStyle::Italic:
        return italic.empty() ? regular : italic;
    case FontStyle::BoldItalic:
        return !boldItalic.empty() ? boldItalic : (!bold.empty() ? bold : regular);
    case FontStyle::Normal:
        break;
    }
    return regular;
}

bool FontFace::prefers(std::string_view tag) const {
    return std::find(scripts.begin(), scripts.end(), tag) != scripts.end();
}

std::shared_ptr<Font> Font::create(std::string name, std::vector<FontFace> faces, int defaultSize) {
    // The constructor is private, so make_shared could not call it. The font is not registered
    // here; callers that want it found by name call registerFont.
    auto f = std::shared_ptr<Font>(new Font());
    f->name_ = std::move(name);
    f->faces_ = std::move(faces);
    f->defaultSize_ = defaultSize > 0 ? defaultSize : 14;
    f->serial_ = nextSerial();
    return f;
}

void Font::registerFont(std::shared_ptr<Font> font) {
    // A font already registered under this name is replaced, while holders of the old pointer keep
    // it alive. A null font is ignored.
    if (font) registry()[font->name()] = std::move(font);
}

std::shared_ptr<Font> Font::defaultFont() {
    // Built and registered once. If another font is later registered as "DejaVuSans", named()
    // finds that one, but this function still returns the first.
    static std::shared_ptr<Font> f = [] {
        auto font = create("DejaVuSans", defaultStack());
        registerFont(font);
        return font;
    }();
    return f;
}

std::shared_ptr<Font> Font::named(std::string_view name) {
    defaultFont(); // registers itself
    auto& r = registry();
    if (auto it = r.find(name); it != r.end()) return it->second;
    Log::warning("Font: no font named " + std::string(name) + ", using the default font");
    return defaultFont();
}

std::shared_ptr<Font> Font::forLanguage(std::string_view code) {
    // The match ignores case but needs the bare code: "he" becomes "HE" and finds a tag, while
    // "he-IL" matches nothing and gets the default font.
    std::string c = upper(code);
    const char* tag = nullptr;
    if (c == "AR")
        tag = "Arab";
    else if (c == "HE")
        tag = "Hebr";
    else if (c == "TH")
        tag = "Thai";
    else if (c == "ZH" || c == "JA" || c == "KO")
        tag = "Hani";
    if (tag == nullptr) return defaultFont();
    std::string name = "DejaVuSans-" + c;
    auto& r = registry();
    if (auto it = r.find(name); it != r.end()) return it->second;
    auto stack = defaultStack();
    // Moves the faces claiming the tag to the front and keeps the order of the rest. For "he" the
    // Hebrew face comes first, then DejaVu, Arabic, Thai and so on.
    std::stable_partition(stack.begin(), stack.end(), [tag](const FontFace& f) { return f.prefers(tag); });
    auto font = create(name, std::move(stack));
    registerFont(font);
    return font;
}

std::vector<std::string> Font::searchFolders() {
    std::vector<std::string> out;
    if (const char* env = std::getenv("SNORVY_FONT_DIR"); env && *env) out.emplace_back(env);
    out.push_back(Paths::join(Paths::dataDir(), "fonts"));
    out.emplace_back("/usr/share/fonts/truetype/dejavu");
    out.emplace_back("/usr/share/fonts/truetype/noto");
    out.emplace_back("/usr/share/fonts/truetype/droid");
    // The game's display and body faces (fonts-league-spartan, fonts-quicksand).
    out.emplace_back("/usr/share/fonts/opentype/league-spartan");
    out.emplace_back("/usr/share/fonts/truetype/quicksand");
    return out;
}

std::string Font::resolve(std::string_view file) {
    // Misses are stored too, as empty strings, so a file that was not found is not searched for
    // again, even if it appears later.
    static std::map<std::string, std::string, std::less<>> known;
    if (file.empty()) return {};
    if (auto it = known.find(file); it != known.end()) return it->second;
    std::string found;
    std::error_code ec;
    // The error_code overload reports a file system error as "not a regular file" instead of
    // throwing.
    if (file.front() == '/' && std::filesystem::is_regular_file(std::filesystem::path(file), ec)) {
        found = std::string(file);
    } else {
        for (auto& dir : searchFolders()) {
            std::string p = Paths::join(dir, file);
            if (std::filesystem::is_regular_file(p, ec)) {
                found = p;
                break;
            }
        }
    }
    known.emplace(std::string(file), found);
    return found;
}

void Font::requestCharactersInTexture(std::string_view characters, int size, FontStyle style) {
    FontService::active().prerender(characters, {this, style, size > 0 ? size : defaultSize_});
}

} // namespace engine
