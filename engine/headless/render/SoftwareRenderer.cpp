/*
 * Draws frames into a memory surface through SDL's software renderer and reads them back as r, g,
 * b, a bytes. The object owns both the surface and the renderer that draws into it. SDL queues its
 * draw commands, so the methods that touch the surface's pixels here flush that queue first and
 * then lock the surface.
 */
#include "engine/headless/render/SoftwareRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/desktop/render/SdlImageCodec.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace engine::headless {

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::create(int width, int height) {
    // Sizes outside 1 to 8192 are brought into range rather than refused, so a width of 0 gives a
    // surface one pixel wide.
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    // ARGB8888: the format SDL's software blitters blend fastest into.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::error(std::string("SoftwareRenderer: cannot create a surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::error(std::string("SoftwareRenderer: cannot create a renderer: ") + SDL_GetError());
        // A software renderer does not own the surface it draws into, so the surface is freed
        // separately, here and in the destructor.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    desktop::SdlImageCodec::installIfMissing();
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(surface, renderer));
}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : desktop::SdlRenderer(renderer), surface_(surface) {
    drawStraightInto(surface_);
}

SoftwareRenderer::~SoftwareRenderer() {
    // The handle is fetched first, as it is still needed after the caches are released. The
    // renderer then goes before the surface it draws into.
    SDL_Renderer* r = sdl();
    releaseCaches(); // before the SDL renderer goes
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface_);
}

PixelBuffer SoftwareRenderer::frame() {
    PixelBuffer out;
    frameInto(out);
    return out;
}

void SoftwareRenderer::frameInto(PixelBuffer& out) {
    // Without the flush, the latest queued draws would be absent from the copied pixels.
    SDL_RenderFlush(sdl());
    // A buffer of the right size is written over in place, so a caller that passes the same one
    // for each frame avoids a new allocation.
    if (out.width != surface_->w || out.height != surface_->h) out = PixelBuffer(surface_->w, surface_->h);
    SDL_LockSurface(surface_);
    // ARGB8888 words to r, g, b, a bytes: a plain loop the compiler vectorises, where SDL's
    // general converter takes several times longer (the autotest's small frames come ten a second).
    const int w = surface_->w;
    for (int y = 0; y < surface_->h; ++y) {
        // Surface rows are pitch bytes apart, which can be more than 4 * w, so the row start is
        // worked out in bytes. The rows of `out` follow each other without padding.
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                           static_cast<size_t>(y) * surface_->pitch);
        auto* to = reinterpret_cast<uint8_t*>(out.pixels.data() + static_cast<size_t>(y) * w);
        if constexpr (std::endian::native == std::endian::little) {
            // Whole words: red and blue swap places.
            for (int x = 0; x < w; ++x) {
                const uint32_t p = in[x];
                // Alpha and green stay in place. For p = 0xff112233 (red 11, green 22, blue 33) q
                // is 0xff332211, which lies in little-endian memory as 11 22 33 ff: r, g, b, a.
                const uint32_t q = (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
                std::memcpy(to + 4 * x, &q, 4);
            }
        } else {
            for (int x = 0; x < w; ++x) {
                const uint32_t p = in[x];
                // Shifts pick the channels by value, so the bytes come out in the same order as in
                // the branch above.
                to[4 * x] = static_cast<uint8_t>(p >> 16);
                to[4 * x + 1] = static_cast<uint8_t>(p >> 8);
                to[4 * x + 2] = static_cast<uint8_t>(p);
                to[4 * x + 3] = static_cast<uint8_t>(p >> 24);
            }
        }
    }
    SDL_UnlockSurface(surface_);
}

void SoftwareRenderer::clear(Color color, const RectInt* area) {
    // An area that reaches past the surface counts as whole too: one at -5, -5 of 1000 x 1000
    // covers a 540 x 960 surface, since 995 passes both edges.
    bool whole = area == nullptr || (area->x <= 0 && area->y <= 0 && area->x + area->width >= surface_->w &&
                                     area->y + area->height >= surface_->h);
    // With a render target set, the clear is meant for that texture and not for surface_, so the
    // base class does it.
    if (!whole || SDL_GetRenderTarget(sdl()) != nullptr) {
        desktop::SdlRenderer::clear(color, area);
        return;
    }
    SDL_RenderFlush(sdl()); // what was queued lands before it is covered
    const Color32 c(color);
    // The value replaces the pixels, alpha included; nothing is blended with what was there.
    const Uint32 value = SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a);
    SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(surface_->pixels) +
                                              static_cast<size_t>(y) * surface_->pitch);
        std::fill(row, row + surface_->w, value);
    }
    SDL_UnlockSurface(surface_);
}

bool SoftwareRenderer::saveFrame(std::string_view path) {
    return ImageCodec::savePng(frame(), path);
}

} // namespace engine::headless
