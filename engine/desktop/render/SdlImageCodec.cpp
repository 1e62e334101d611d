/*
 * Encodes PixelBuffers to PNG or JPEG in memory and decodes image bytes back into RGBA pixels,
 * through SDL surfaces. Both encoders go through encoded, which copies the image into a surface,
 * hands it to a save callback with a writer that appends to the result, and returns an empty
 * vector on failure; decode returns nullopt instead. Surfaces and streams are made and released
 * within each call, so no state is kept between calls.
 */
#include "engine/desktop/render/SdlImageCodec.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace engine::desktop {
namespace {

// An SDL_RWops that appends what is written to a vector.
SDL_RWops* vectorWriter(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return nullptr;
    // The writer holds a bare pointer to out, which must outlive it. Its close frees just the
    // SDL_RWops and leaves the bytes to the caller.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1)->size());
    };
    // Writing only appends, so a seek moves nothing and reports the end.
    rw->seek = [](SDL_RWops* c, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t num) -> size_t {
        auto* v = static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1);
        const auto* b = static_cast<const uint8_t*>(p);
        v->insert(v->end(), b, b + size * num);
        // The count of objects, not of bytes, as SDL expects; less than num would mean a failed
        // write.
        return num;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

SDL_Surface* surfaceOf(const PixelBuffer& image) {
    // The row copies below read width * height pixels, so a buffer of any other length is refused.
    if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return nullptr;
    // Row by row, because the surface may pad its rows: pitch can be larger than width * 4.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    image.pixels.data() + static_cast<size_t>(y) * image.width,
                    static_cast<size_t>(image.width) * 4);
    return s;
}

// The image in a file format: save(surface, writer) writes it (closing the writer) and returns 0
// on success. Nothing, logged, when there is no image or the writing fails.
template <class Save>
std::vector<uint8_t> encoded(const PixelBuffer& image, std::string_view format, Save save) {
    std::vector<uint8_t> out;
    SDL_Surface* s = surfaceOf(image);
    if (s == nullptr) {
        Log::error("SdlImageCodec: nothing to encode");
        return out;
    }
    SDL_RWops* rw = vectorWriter(out);
    // save has closed the writer by the time it returns, whether it succeeded or not, so it is not
    // closed here. Bytes written before a failure are thrown away.
    if (rw == nullptr || save(s, rw) != 0) {
        Log::error("SdlImageCodec: " + std::string(format) + " encoding failed: " + IMG_GetError());
        out.clear();
    }
    SDL_FreeSurface(s);
    return out;
}

} // namespace

std::vector<uint8_t> SdlImageCodec::encodePng(const PixelBuffer& image, PngChannels channels) {
    return encoded(image, "PNG", [channels](SDL_Surface* s, SDL_RWops* rw) {
        if (channels == PngChannels::RGBA) return IMG_SavePNG_RW(s, rw, 1);
        // A surface without an alpha mask is written as a colour-only PNG.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        if (rgb == nullptr) {
            // encoded counts on save to close the writer, and the IMG_SavePNG_RW call that would
            // do it is not reached.
            SDL_RWclose(rw);
            return -1;
        }
        const int result = IMG_SavePNG_RW(rgb, rw, 1);
        SDL_FreeSurface(rgb);
        return result;
    });
}

std::vector<uint8_t> SdlImageCodec::encodeJpg(const PixelBuffer& image, int quality) {
    return encoded(image, "JPEG", [quality](SDL_Surface* s, SDL_RWops* rw) {
        // A quality of 0 becomes 1 and one of 150 becomes 100.
        return IMG_SaveJPG_RW(s, rw, 1, std::clamp(quality, 1, 100));
    });
}

std::optional<PixelBuffer> SdlImageCodec::decode(std::span<const uint8_t> bytes) {
    // At most 512 MiB, which fits the int that SDL_RWFromConstMem takes.
    if (bytes.empty() || bytes.size() > 512u * 1024 * 1024) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return std::nullopt;
    // Bytes that begin as a PNG or a JPEG go to that format's reader alone, so pictures from
    // outside never reach SDL_image's other readers by a guess (its SVG reader leaks on broken input).
    static constexpr uint8_t png[] = {0x89, 'P', 'N', 'G'};
    static constexpr uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
    auto startsWith = [bytes](std::span<const uint8_t> magic) {
        return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    SDL_Surface* s = startsWith(png)    ? IMG_LoadPNG_RW(rw)
                     : startsWith(jpeg) ? IMG_LoadJPG_RW(rw)
                                        : IMG_Load_RW(rw, 0);
    // None of the three loaders closes the stream (the 0 tells IMG_Load_RW not to), so it is
    // closed here for all of them.
    SDL_RWclose(rw);
    if (s == nullptr) {
        Log::warning(std::string("SdlImageCodec: cannot decode an image: ") + IMG_GetError());
        return std::nullopt;
    }
    // Brings palettes, pictures without alpha and other channel orders to the one layout a
    // PixelBuffer is filled with.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (rgba == nullptr) return std::nullopt;
    PixelBuffer out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixels.data() + static_cast<size_t>(y) * out.width,
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(out.width) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

void SdlImageCodec::installIfMissing() {
    if (ImageCodec::installed() == nullptr) ImageCodec::install(std::make_unique<SdlImageCodec>());
}

} // namespace engine::desktop
