/*
 * Splits UTF-8 text into runs that each have one face and one direction, and measures text by
 * adding up the run widths SDL_ttf reports. A request goes through stack, which opens the font's
 * faces at the pixel size, then through runs, which assigns bidirectional levels and faces, cuts
 * the text and caches the result. visualOrder turns the stored logical order into the order on
 * screen. Opened fonts and file bytes stay until the destructor, and cached runs point to those
 * fonts. Direction and script are settings on a shared font, so prepare must be called before a
 * run is shaped.
 */
#include "engine/desktop/render/SdlFontService.h"

#include "engine/core/Log.h"
#include "engine/core/render/Unicode.h"

#include <algorithm>

namespace engine::desktop {
namespace {

// Counted in cached texts, not in bytes; runs drops the least recently used one when a new entry
// takes the cache past it.
constexpr size_t kRunCacheLimit = 4096;

// The bidirectional classes a line without explicit embeddings needs: strong left-to-right,
// right-to-left and Arabic letters; European and Arabic digits; the separators and terminators
// that can join a number; marks; everything else neutral.
enum class Bidi : uint8_t { L, R, AL, EN, AN, ES, ET, CS, NSM, ON };

// The order of the tests matters: digits and marks are settled before the strong test, and what
// matched nothing and is not strong ends as neutral. The digits 0x6F0 to 0x6F9 count as European
// like 0 to 9, while 0x660 to 0x669 are Arabic numbers.
Bidi bidiClassOf(char32_t cp) {
    if ((cp >= '0' && cp <= '9') || (cp >= 0x6F0 && cp <= 0x6F9)) return Bidi::EN;
    if ((cp >= 0x660 && cp <= 0x669) || cp == 0x66B || cp == 0x66C) return Bidi::AN;
    if (unicode::isCombining(cp)) return Bidi::NSM;
    switch (cp) {
    case '+':
    case '-':
    case 0x2212:
        return Bidi::ES;
    case '#':
    case '$':
    case '%':
    case 0xB0:
    case 0xB1:
    case 0x66A:
    case 0x2030:
        return Bidi::ET;
    case ',':
    case '.':
    case '/':
    case ':':
    case 0xA0:
    case 0x60C:
    case 0x202F:
        return Bidi::CS;
    default:
        break;
    }
    if ((cp >= 0xA2 && cp <= 0xA5) || (cp >= 0x20A0 && cp <= 0x20CF)) return Bidi::ET;
    if (!unicode::isStrong(cp)) return Bidi::ON;
    if (!unicode::isRightToLeft(cp)) return Bidi::L;
    return unicode::scriptOf(cp) == Script::Arabic ? Bidi::AL : Bidi::R;
}

// Gives every longest stretch of `cls` the class pick(class before it, class after it), the
// paragraph's own direction standing before the text and after it.
template <class Pick> void resolveStretches(std::vector<Bidi>& t, Bidi cls, Bidi edge, Pick pick) {
    // Finds each stretch whole before asking pick, so that one decision covers all of it. With the
    // terminator rule of levelsOf, the two signs in $$5 are ET ET before EN and both become EN.
    for (size_t i = 0; i < t.size();) {
        size_t end = i;
        while (end < t.size() && t[end] == cls)
            ++end;
        if (end == i) {
            ++i;
            continue;
        }
        const Bidi to = pick(i == 0 ? edge : t[i - 1], end == t.size() ? edge : t[end]);
        std::fill(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(end),
                  to);
        i = end;
    }
}

// The embedding level of each character (even: left to right), by the bidirectional algorithm's
// weak and neutral rules: digits keep reading left to right inside right-to-left text, a number's
// separators stay in the number, and a space takes the direction of the words on both its sides
// (of the paragraph where they differ), so that it shows exactly once between them.
std::vector<uint8_t> levelsOf(std::vector<Bidi> t, bool rightToLeft) {
    const Bidi edge = rightToLeft ? Bidi::R : Bidi::L;
    const size_t n = t.size();
    Bidi strong = edge; // the last strong class met: digits after Arabic letters are Arabic numbers
    // A mark copies a class this same loop has already settled: after a digit that became AN it is
    // AN too. The strong class is updated last and carries over neutrals, so digits that follow an
    // Arabic letter after a space still turn into AN.
    for (size_t i = 0; i < n; ++i) {
        if (t[i] == Bidi::NSM) t[i] = i == 0 ? edge : t[i - 1];
        if (t[i] == Bidi::EN && strong == Bidi::AL) t[i] = Bidi::AN;
        if (t[i] == Bidi::L || t[i] == Bidi::R || t[i] == Bidi::AL) strong = t[i];
    }
    // AL has done its work for the digits and counts as R from here on, so the later rules know
    // one right-to-left class.
    for (Bidi& b : t)
        if (b == Bidi::AL) b = Bidi::R;
    // A single separator between two numbers of one kind joins them: the point in 3.14 becomes EN,
    // while in 3..14 neither point has a number on both sides. ES joins European digits only. The
    // first and last characters lack a neighbour and are left out.
    for (size_t i = 1; i + 1 < n; ++i) {
        const Bidi before = t[i - 1], after = t[i + 1];
        if (before != after) continue;
        if ((t[i] == Bidi::ES && before == Bidi::EN) ||
            (t[i] == Bidi::CS && (before == Bidi::EN || before == Bidi::AN)))
            t[i] = before;
    }
    resolveStretches(t, Bidi::ET, edge, [](Bidi before, Bidi after) {
        return before == Bidi::EN || after == Bidi::EN ? Bidi::EN : Bidi::ET;
    });
    strong = edge; // and digits after left-to-right letters are simply left-to-right
    // Runs after the terminators had their chance to join a number; the separators and terminators
    // left over become neutral and are settled with the spaces below.
    for (Bidi& b : t) {
        if (b == Bidi::ES || b == Bidi::ET || b == Bidi::CS) b = Bidi::ON;
        if (b == Bidi::EN && strong == Bidi::L) b = Bidi::L;
        if (b == Bidi::L || b == Bidi::R) strong = b;
    }
    // Numbers count as right-to-left for the neutrals beside them.
    auto side = [](Bidi b) { return b == Bidi::L ? Bidi::L : Bidi::R; };
    // In a left-to-right paragraph a space between two right-to-left words becomes R, and one
    // between a left-to-right and a right-to-left word becomes L, the paragraph's side.
    resolveStretches(t, Bidi::ON, edge, [&](Bidi before, Bidi after) {
        return side(before) == side(after) ? side(before) : edge;
    });
    std::vector<uint8_t> levels(n);
    // A right-to-left paragraph rests at level 1 and puts everything else at 2; a left-to-right
    // one rests at 0, with R at 1 and numbers at 2. A number within right-to-left text is thus
    // above its surroundings and keeps its reading direction.
    for (size_t i = 0; i < n; ++i) {
        const bool number = t[i] == Bidi::EN || t[i] == Bidi::AN;
        if (rightToLeft)
            levels[i] = t[i] == Bidi::R ? 1 : 2;
        else
            levels[i] = t[i] == Bidi::L ? 0 : number ? 2 : 1;
    }
    return levels;
}

// False for a face that failed to open, since stack keeps null entries.
bool provides(TTF_Font* f, char32_t cp) {
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

} // namespace

SdlFontService::SdlFontService() {
    // ttfStarted_ records that this object started SDL_ttf, so that the destructor shuts it down
    // only then and not under another user of the library.
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Log::error(std::string("SdlFontService: TTF_Init failed: ") + TTF_GetError());
            return;
        }
        ttfStarted_ = true;
    }
}

// Fonts are closed before TTF_Quit, and before files_ goes with the other members, because an open
// font still reads from those bytes. Null entries stand for faces that could not be opened.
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
    // The style is part of the key because TTF_SetFontStyle changes the whole font object; a
    // shared one would make regular text bold as well. A face that fails is stored as null too, so
    // it is tried once and not on every request.
    std::string key = file + "@" + std::to_string(px) + (bold ? "b" : "") + (italic ? "i" : "");
    auto it = open_.find(key);
    if (it == open_.end()) {
        TTF_Font* f = nullptr;
        std::string path = Font::resolve(file);
        if (!path.empty()) {
            // From memory: FreeType reads a glyph's data whenever it loads one, which from a
            // file is a seek and a read each time.
            const std::vector<char>* bytes = fileBytes(path);
            // The 1 hands the SDL_RWops to SDL_ttf, which closes it, while the bytes stay owned by
            // files_. The cast to int fits, as fileBytes takes only files below 1 GiB.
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

// An unreadable, empty or oversized file is remembered as an empty vector, so the read is not
// tried again. A std::map leaves its elements in place when others are added, which the fonts
// reading from these bytes rely on.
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
    // Clamped before the key is built, so requests for 0 and for 1 pixel share one stack.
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
        // When the face gives its regular file for another style, the bold or slant is
        // synthesised; a file made for the style is used as it is, so it is not thickened twice.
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

// The text goes last, after the direction mark, so its own characters cannot be taken for the
// fields before it. The direction belongs in the key because the same text gets other levels, and
// so other runs, in a right-to-left paragraph.
std::string SdlFontService::cacheKey(std::string_view text, const FontRequest& r) const {
    std::string key = std::to_string(fontOf(r).serial());
    key += '/';
    key += std::to_string(static_cast<int>(r.style));
    key += '/';
    key += std::to_string(r.pixelSize);
    key += r.rightToLeft ? "<|" : ">|";
    key.append(text);
    return key;
}

// Reads faces and font.faces() by the same index, so faces must come from stack for this very
// font.
int SdlFontService::faceDrawing(const std::vector<Face>& faces, const Font& font, char32_t cp) {
    const char* tag = unicode::scriptTag(unicode::scriptOf(cp));
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i].font && font.faces()[i].prefers(tag) && provides(faces[i].font, cp)) return int(i);
    for (size_t i = 0; i < faces.size(); ++i)
        if (provides(faces[i].font, cp)) return int(i);
    return -1;
}

// The reference points into the cache: it holds until this entry is dropped as least recently
// used, so use it before asking for many other texts. With no usable face the result is empty, and
// that is cached too.
const std::vector<SdlFontService::Run>& SdlFontService::runs(std::string_view text, const FontRequest& r) {
    std::string key = cacheKey(text, r);
    if (auto it = runIndex_.find(key); it != runIndex_.end()) {
        // splice moves the node without copying it, so the iterator kept in runIndex_ stays valid.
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
        std::vector<char32_t> cps;
        std::vector<size_t> starts;
        std::vector<Bidi> classes;
        for (size_t pos = 0; pos < text.size();) {
            starts.push_back(pos);
            cps.push_back(unicode::decode(text, pos));
            classes.push_back(bidiClassOf(cps.back()));
        }
        // A closing entry, so that starts[i + 1] - starts[i] gives the byte length of the last
        // character too.
        starts.push_back(text.size());
        const std::vector<uint8_t> levels = levelsOf(std::move(classes), r.rightToLeft);
        // Judged by the character itself, not by its resolved level: a space that levelsOf settled
        // as right-to-left still follows its neighbours' face.
        auto neutral = [&](size_t i) {
            const Bidi c = bidiClassOf(cps[i]);
            return !unicode::isStrong(cps[i]) && c != Bidi::EN && c != Bidi::AN;
        };
        // A space counts as drawable by any opened stack position, so a face without a space glyph
        // does not split the run.
        auto drawsIt = [&](int face, char32_t cp) {
            return face >= 0 && (provides(faces[face].font, cp) || unicode::isSpace(cp));
        };
        // A neutral character stays in the face of the run it belongs to; one that opens a run
        // (after a change of direction) takes the face of the character that comes next in it.
        auto faceFor = [&](size_t i, int current, bool sameRun) -> int {
            const char32_t cp = cps[i];
            if (neutral(i)) {
                if (sameRun && drawsIt(current, cp)) return current;
                if (!sameRun && i > 0) {
                    size_t next = i + 1;
                    while (next < cps.size() && levels[next] == levels[i] && neutral(next))
                        ++next;
                    if (next < cps.size() && levels[next] == levels[i]) {
                        int own = faceDrawing(faces, font, cps[next]);
                        if (drawsIt(own, cp)) return own;
                    }
                }
            }
            // A character no face has stays with the current face instead of opening a run of its
            // own. At the start current is -1, for which the loop below takes the primary font.
            int own = faceDrawing(faces, font, cp);
            return own >= 0 ? own : current;
        };
        int currentFace = -1;
        uint8_t currentLevel = 0;
        Script currentScript = Script::Common;
        Run run;
        // Reads currentLevel and currentScript, so it must be called before either is changed for
        // the next run.
        auto flush = [&]() {
            if (run.text.empty()) return;
            run.level = currentLevel;
            run.rightToLeft = currentLevel % 2 == 1;
            run.script = unicode::scriptTag(currentScript);
            out.push_back(run);
            run = Run{};
        };
        for (size_t i = 0; i < cps.size(); ++i) {
            const char32_t cp = cps[i];
            const bool sameLevel = !run.text.empty() && levels[i] == currentLevel;
            const int faceIndex = faceFor(i, currentFace, sameLevel);
            if (!run.text.empty() && (!sameLevel || faceIndex != currentFace)) {
                flush();
                currentScript = Script::Common;
            }
            if (run.text.empty()) {
                currentFace = faceIndex;
                currentLevel = levels[i];
                run.font = faceIndex >= 0 ? faces[faceIndex].font : primary;
                run.fontKey = faceIndex >= 0 ? faces[faceIndex].key : primaryKey;
            }
            // The first strong character names the script of the run; digits and spaces before it
            // leave it Common. A change of script alone does not cut a run.
            if (currentScript == Script::Common && unicode::isStrong(cp))
                currentScript = unicode::scriptOf(cp);
            run.text.append(text.substr(starts[i], starts[i + 1] - starts[i]));
        }
        flush();
        // Measured once the runs are whole, because shaping depends on neighbouring letters and
        // the widths of single characters would not add up to the same. prepare comes first, since
        // the run before may have left the same font in another direction.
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

std::vector<size_t> SdlFontService::visualOrder(const std::vector<Run>& runs) {
    std::vector<size_t> order(runs.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Runs at levels 1 2 1, a number within right-to-left text, are turned at level 2 (the middle
    // one alone) and at level 1 (all three), giving the order 2 1 0. Without an odd level
    // lowestOdd stays at 255 and nothing is turned.
    uint8_t highest = 0, lowestOdd = UINT8_MAX;
    for (const Run& run : runs) {
        highest = std::max(highest, run.level);
        if (run.level % 2 == 1) lowestOdd = std::min(lowestOdd, run.level);
    }
    // From the highest level down to the lowest odd one, every stretch at that level or above
    // turns round.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < order.size();) {
            if (runs[order[i]].level < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && runs[order[end]].level >= level)
                ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return order;
}

void SdlFontService::prepare(const Run& run) {
    TTF_SetFontDirection(run.font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(run.font, run.script);
}

float SdlFontService::measure(std::string_view text, const FontRequest& r) {
    if (text.empty()) return 0;
    const auto& rs = runs(text, r);
    // Text that is not empty gives at least one run as soon as one face opens, so an empty result
    // means that none did.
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

// Taken from the first face that opened, the one runs uses as primary, so the line height does not
// depend on the characters. SDL_ttf gives the descent as a negative number, hence the sign.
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
