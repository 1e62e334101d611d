/*
 * Rewrites the root tag of an SVG text so that the picture comes out at an exact pixel size, then
 * has SDL2_image decode it into an RGBA32 surface. The logging entry point wraps the quiet one,
 * which hands the decoder's message back through a string instead. Both return a surface the
 * caller must free, or null on failure.
 */
#include "engine/desktop/render/SvgRaster.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

#include <cstdio>

namespace engine::desktop {
namespace {

// Removes attribute `name` (with its value) from a tag body.
void dropAttribute(std::string& tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        // Whitespace must come before the name, so in ` stroke-width="2" width="24"` the first
        // match is stepped over and only the second is erased.
        bool boundary = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                                    tag[pos - 1] == '\r');
        size_t p = pos + name.size();
        while (p < tag.size() && tag[p] == ' ')
            ++p;
        if (!boundary || p >= tag.size() || tag[p] != '=') {
            pos += name.size();
            continue;
        }
        ++p;
        while (p < tag.size() && tag[p] == ' ')
            ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) {
            pos += name.size();
            continue;
        }
        // The value ends at the same kind of quote that opened it; with no closing quote the rest
        // of the tag is left as it is.
        size_t end = tag.find(tag[p], p + 1);
        if (end == std::string::npos) return;
        tag.erase(pos, end + 1 - pos);
    }
}

} // namespace

std::string svgSizedTo(std::string_view svg, float nw, float nh, int width, int height) {
    size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return std::string(svg);
    size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::string(svg);
    bool selfClosing = end > start && svg[end - 1] == '/';
    // For a self-closing tag the body stops before the slash, so the new attributes land ahead of
    // `/>` and not after it.
    size_t bodyEnd = selfClosing ? end - 1 : end;
    std::string tag(svg.substr(start + 4, bodyEnd - start - 4));
    bool hasViewBox = tag.find("viewBox") != std::string::npos;
    dropAttribute(tag, "width");
    dropAttribute(tag, "height");
    dropAttribute(tag, "preserveAspectRatio");
    char extra[160];
    // Without a viewBox the drawing's coordinates would not scale with the new size. A 24 by 24
    // picture asked for at 48 by 48 gets `0 0 24 24`, which doubles it.
    if (hasViewBox) {
        std::snprintf(extra, sizeof extra, " width=\"%d\" height=\"%d\" preserveAspectRatio=\"none\"", width,
                      height);
    } else {
        std::snprintf(extra, sizeof extra,
                      " width=\"%d\" height=\"%d\" viewBox=\"0 0 %g %g\" preserveAspectRatio=\"none\"", width,
                      height, static_cast<double>(nw), static_cast<double>(nh));
    }
    std::string out;
    out.reserve(svg.size() + 96);
    out.append(svg.substr(0, start + 4));
    out.append(tag);
    out.append(extra);
    out.append(svg.substr(bodyEnd));
    return out;
}

SDL_Surface* rasteriseSvg(std::string_view svg, float nw, float nh, int width, int height) {
    std::string error;
    SDL_Surface* s = rasteriseSvgQuietly(svg, nw, nh, width, height, error);
    if (s == nullptr && !error.empty()) Log::error("SvgRaster: cannot rasterise a picture: " + error);
    return s;
}

SDL_Surface* rasteriseSvgQuietly(std::string_view svg, float nw, float nh, int width, int height,
                                 std::string& error) {
    std::string sized = svgSizedTo(svg, nw, nh, width, height);
    // The stream reads straight from `sized` without copying, so the string has to live until the
    // stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    if (rw == nullptr) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (s == nullptr) {
        error = IMG_GetError();
        return nullptr;
    }
    if (s->format->format != SDL_PIXELFORMAT_RGBA32 || s->w != width || s->h != height) {
        // Whatever came back, hand on exactly the size and format asked for.
        SDL_Surface* fixed = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (fixed != nullptr) {
            // With blending off, the blit copies colour and alpha as they are instead of mixing
            // them into the empty surface.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{0, 0, width, height};
            SDL_BlitScaled(s, nullptr, fixed, &dst);
        }
        SDL_FreeSurface(s);
        s = fixed;
    }
    return s;
}

} // namespace engine::desktop
