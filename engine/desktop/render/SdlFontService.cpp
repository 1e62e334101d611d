#include "engine/desktop/render/SdlFontService.h"

#include "engine/core/Log.h"
#include "engine/core/render/Unicode.h"

#include <algorithm>

namespace engine::desktop {
namespace {

constexpr size_t kRunCacheLimit = 4096;

enum class Strength { Neutral, Ltr, Rtl };

Strength strengthOf(char32_t cp) {
    if (cp >= '0' && cp <= '9') return Strength::Ltr;
    if ((cp >= 0x660 && cp <= 0x669) || (cp >= 0x6F0 && cp <= 0x6F9)) return Strength::Ltr;
    if (!unicode::isStrong(cp)) return Strength::Neutral;
    return unicode::isRightToLeft(cp) ? Strength::Rtl : Strength::Ltr;
}

bool provides(TTF_Font* f, char32_t cp) {
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

} // namespace

SdlFontService::SdlFontService() {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Log::error(std::string("SdlFontService: TTF_Init failed: ") + TTF_GetError());
            return;
        }
        ttfStarted_ = true;
    }
}

SdlFontService::~SdlFontService() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

const Font& SdlFontService::fontOf(const FontRequest& r) const {
    return r.font ? *r.font : *Font::defaultFont();
}

SdlFontService::Face SdlFontService::open(const std::string& file, int px, bool bold, bool italic) {
    std::string key = file + "@" + std::to_string(px) + (bold ? "b" : "") + (italic ? "i" : "");
    auto it = open_.find(key);
    if (it == open_.end()) {
        TTF_Font* f = nullptr;
        std::string path = Font::resolve(file);
        if (!path.empty()) {
            // From memory: FreeType reads a glyph's data whenever it loads one, which from a
            // file is a seek and a read each time.
            const std::vector<char>* bytes = fileBytes(path);
            f = bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                                       px)
                      : nullptr;
            if (f == nullptr)
                Log::warning("SdlFontService: cannot open " + path + ": " + TTF_GetError());
            else if (bold || italic)
                TTF_SetFontStyle(f, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
        }
        it = open_.emplace(key, f).first;
    }
    return {it->second, key};
}

const std::vector<char>* SdlFontService::fileBytes(const std::string& path) {
    auto it = files_.find(path);
    if (it == files_.end()) {
        std::vector<char> bytes;
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            Sint64 size = SDL_RWsize(rw);
            if (size > 0 && size < (Sint64{1} << 30)) {
                bytes.resize(static_cast<size_t>(size));
                if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
            }
            SDL_RWclose(rw);
        }
        it = files_.emplace(path, std::move(bytes)).first;
    }
    return it->second.empty() ? nullptr : &it->second;
}

std::vector<SdlFontService::Face> SdlFontService::stack(const FontRequest& r) {
    const Font& font = fontOf(r);
    int px = std::clamp(r.pixelSize, 1, 1000);
    std::string key = std::to_string(font.serial()) + "/" + std::to_string(static_cast<int>(r.style)) + "/" +
                      std::to_string(px);
    auto it = stacks_.find(key);
    if (it != stacks_.end()) return it->second;
    std::vector<Face> faces;
    bool wantBold = r.style == FontStyle::Bold || r.style == FontStyle::BoldItalic;
    bool wantItalic = r.style == FontStyle::Italic || r.style == FontStyle::BoldItalic;
    for (const FontFace& face : font.faces()) {
        const std::string& file = face.file(r.style);
        bool styled = file != face.regular || r.style == FontStyle::Normal;
        Face f = open(file, px, wantBold && !styled, wantItalic && !styled);
        faces.push_back(f); // kept even when missing, so indices match the font's faces
    }
    stacks_.emplace(key, faces);
    return faces;
}

bool SdlFontService::available() {
    for (const Face& f : stack({nullptr, FontStyle::Normal, 14}))
        if (f.font) return true;
    return false;
}

std::string SdlFontService::cacheKey(std::string_view text, const FontRequest& r) const {
    std::string key = std::to_string(fontOf(r).serial());
    key += '/';
    key += std::to_string(static_cast<int>(r.style));
    key += '/';
    key += std::to_string(r.pixelSize);
    key += '|';
    key.append(text);
    return key;
}

int SdlFontService::faceDrawing(const std::vector<Face>& faces, const Font& font, char32_t cp) {
    const char* tag = unicode::scriptTag(unicode::scriptOf(cp));
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i].font && font.faces()[i].prefers(tag) && provides(faces[i].font, cp)) return int(i);
    for (size_t i = 0; i < faces.size(); ++i)
        if (provides(faces[i].font, cp)) return int(i);
    return -1;
}

const std::vector<SdlFontService::Run>& SdlFontService::runs(std::string_view text, const FontRequest& r) {
    std::string key = cacheKey(text, r);
    if (auto it = runIndex_.find(key); it != runIndex_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->second;
    }
    std::vector<Face> faces = stack(r);
    const Font& font = fontOf(r);
    TTF_Font* primary = nullptr;
    std::string primaryKey;
    for (const Face& f : faces)
        if (f.font) {
            primary = f.font;
            primaryKey = f.key;
            break;
        }
    std::vector<Run> out;
    if (primary != nullptr) {
        auto faceFor = [&](char32_t cp, int current) -> int {
            if (current >= 0 && (unicode::isCombining(cp) || strengthOf(cp) == Strength::Neutral) &&
                (provides(faces[current].font, cp) || unicode::isSpace(cp)))
                return current;
            int own = faceDrawing(faces, font, cp);
            return own >= 0 ? own : current;
        };
        int currentFace = -1;
        Strength currentStrength = Strength::Neutral;
        Script currentScript = Script::Common;
        Run run;
        auto flush = [&]() {
            if (run.text.empty()) return;
            run.rightToLeft = currentStrength == Strength::Rtl;
            run.script = unicode::scriptTag(currentScript);
            out.push_back(run);
            run = Run{};
        };
        for (size_t pos = 0; pos < text.size();) {
            size_t start = pos;
            char32_t cp = unicode::decode(text, pos);
            int faceIndex = faceFor(cp, currentFace);
            Strength s = strengthOf(cp);
            bool breakRun =
                !run.text.empty() &&
                (faceIndex != currentFace ||
                 (s != Strength::Neutral && currentStrength != Strength::Neutral && s != currentStrength));
            if (breakRun) {
                flush();
                currentStrength = Strength::Neutral;
                currentScript = Script::Common;
            }
            if (run.text.empty()) {
                currentFace = faceIndex;
                run.font = faceIndex >= 0 ? faces[faceIndex].font : primary;
                run.fontKey = faceIndex >= 0 ? faces[faceIndex].key : primaryKey;
            }
            if (currentStrength == Strength::Neutral && s != Strength::Neutral) currentStrength = s;
            if (currentScript == Script::Common && unicode::isStrong(cp))
                currentScript = unicode::scriptOf(cp);
            run.text.append(text.substr(start, pos - start));
        }
        flush();
        for (Run& rr : out) {
            prepare(rr);
            int w = 0, h = 0;
            if (TTF_SizeUTF8(rr.font, rr.text.c_str(), &w, &h) != 0) w = 0;
            rr.width = static_cast<float>(w);
            rr.ascent = static_cast<float>(TTF_FontAscent(rr.font));
        }
    }
    lru_.emplace_front(key, std::move(out));
    runIndex_[key] = lru_.begin();
    if (lru_.size() > kRunCacheLimit) {
        runIndex_.erase(lru_.back().first);
        lru_.pop_back();
    }
    return lru_.front().second;
}

void SdlFontService::prepare(const Run& run) {
    TTF_SetFontDirection(run.font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(run.font, run.script);
}

float SdlFontService::measure(std::string_view text, const FontRequest& r) {
    if (text.empty()) return 0;
    const auto& rs = runs(text, r);
    if (rs.empty()) {
        if (!warnedMissing_) {
            warnedMissing_ = true;
            Log::warning("SdlFontService: no font file found; text is measured with fixed metrics");
        }
        return fallback_.measure(text, r);
    }
    float w = 0;
    for (const Run& run : rs)
        w += run.width;
    return w;
}

FontMetrics SdlFontService::metrics(const FontRequest& r) {
    for (const Face& f : stack(r))
        if (f.font) {
            return {static_cast<float>(TTF_FontAscent(f.font)), static_cast<float>(-TTF_FontDescent(f.font)),
                    static_cast<float>(TTF_FontLineSkip(f.font))};
        }
    return fallback_.metrics(r);
}

void SdlFontService::prerender(std::string_view characters, const FontRequest& r) {
    // Each character's glyph loaded once into SDL_ttf's cache of the face that draws it; no
    // shaping, which would load every glyph a second time.
    std::vector<Face> faces = stack(r);
    const Font& font = fontOf(r);
    for (size_t pos = 0; pos < characters.size();) {
        char32_t cp = unicode::decode(characters, pos);
        int face = faceDrawing(faces, font, cp);
        if (face < 0) continue;
        int minx, maxx, miny, maxy, advance;
        TTF_GlyphMetrics32(faces[static_cast<size_t>(face)].font, static_cast<Uint32>(cp), &minx, &maxx,
                           &miny, &maxy, &advance);
    }
}

} // namespace engine::desktop
