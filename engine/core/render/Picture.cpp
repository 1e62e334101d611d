/*
 * Loads SVG text, works out its natural size and shares the result through a cache keyed by path.
 * load looks in the cache, reads the file on a miss and passes the text to fromSvg, which accepts
 * it only if readSize finds an opening svg tag. Pictures made directly with fromSvg do not enter
 * the cache.
 */
#include "engine/core/render/Picture.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

namespace engine {
namespace {

// The transparent comparator lets load search with a string_view without building a string.
std::map<std::string, std::shared_ptr<Picture>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<Picture>, std::less<>> c;
    return c;
}

uint64_t nextSerial() {
    static uint64_t n = 0;
    // Counting starts at 1, so no finished picture keeps the default serial 0.
    return ++n;
}

// The value of attribute `name` inside the root <svg ...> tag, or empty.
std::string attribute(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // The name must start a word, so "width" does not match inside "stroke-width".
        bool boundary = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                        tag[pos - 1] == '\r';
        size_t p = pos + name.size();
        while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t'))
            ++p;
        if (boundary && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t'))
                ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                char q = tag[p];
                size_t end = tag.find(q, p + 1);
                if (end == std::string_view::npos) return {};
                return std::string(tag.substr(p + 1, end - p - 1));
            }
        }
        pos += name.size();
    }
    return {};
}

// A length like "64", "64px" or "64.5"; 0 for percentages and anything unreadable.
float length(const std::string& text) {
    if (text.empty() || text.find('%') != std::string::npos) return 0;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // strtof stops at the unit, so "64px" reads as 64.
    return end != text.c_str() && v > 0 && v < 100000 ? v : 0;
}

bool readSize(std::string_view svg, Vector2& out) {
    size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return false;
    size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return false;
    std::string_view tag = svg.substr(start + 4, end - start - 4);
    float w = length(attribute(tag, "width"));
    float h = length(attribute(tag, "height"));
    std::string box = attribute(tag, "viewBox");
    float bw = 0, bh = 0;
    if (!box.empty()) {
        // The viewBox may separate its numbers with commas, which strtof would not skip.
        for (char& c : box)
            if (c == ',') c = ' ';
        const char* p = box.c_str();
        char* e = nullptr;
        float vals[4] = {0, 0, 0, 0};
        for (float& v : vals) {
            v = std::strtof(p, &e);
            // A short or broken list leaves the remaining values at 0, which counts as having no
            // viewBox size.
            if (e == p) break;
            p = e;
        }
        bw = vals[2] > 0 ? vals[2] : 0;
        bh = vals[3] > 0 ? vals[3] : 0;
    }
    if (w <= 0 && h <= 0) {
        w = bw;
        h = bh;
    } else if (w <= 0) {
        // The missing side follows the viewBox proportions: height 50 with a 200 by 100 box gives
        // width 100. Without a usable box the picture is square.
        w = bh > 0 ? h * bw / bh : h;
    } else if (h <= 0) {
        h = bw > 0 ? w * bh / bw : w;
    }
    if (w <= 0 || h <= 0) {
        w = 100; // what rasterisers assume for a picture without any size
        h = 100;
    }
    out = {w, h};
    return true;
}

} // namespace

std::shared_ptr<Picture> Picture::fromSvg(std::string name, std::string svg) {
    Vector2 size;
    // The size must be read before svg is moved into the picture.
    if (!readSize(svg, size)) {
        Log::error("Picture: " + name + " is not an SVG picture");
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    auto p = std::shared_ptr<Picture>(new Picture());
    p->name_ = std::move(name);
    p->svg_ = std::move(svg);
    p->nativeSize_ = size;
    p->serial_ = nextSerial();
    return p;
}

std::shared_ptr<Picture> Picture::load(std::string_view path) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    std::string full = Paths::join(Paths::dataDir(), path);
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        Log::error("Picture: cannot read " + full);
        return nullptr;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto p = fromSvg(std::string(path), std::move(text));
    // Failures are not cached, so a later call tries the file again.
    if (p) c.emplace(std::string(path), p);
    return p;
}

void Picture::clearCache() {
    // Pictures still held elsewhere stay valid; loading the same path again creates a new object
    // with a new serial.
    cache().clear();
}

} // namespace engine
