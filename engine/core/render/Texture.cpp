/*
 * Keeps the size, content and version of textures in step. Texture2D owns its pixels, and
 * replacing them raises the version that marks the back end's copy as out of date; RenderTexture
 * holds only a size and a flag, and gives up its native copy on release. Constructor sizes and
 * setSize are clamped to 1..8192, while setPixels refuses a buffer beyond that.
 */
#include "engine/core/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/core/render/ImageCodec.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kMaxTextureSide = 8192;
int clampSide(int v) {
    return std::clamp(v, 1, kMaxTextureSide);
}
} // namespace

Texture2D::Texture2D(int width, int height, Color32 fill)
    : pixels_(clampSide(width), clampSide(height), fill) {
    width_ = pixels_.width;
    height_ = pixels_.height;
}

// Begins as a 1 x 1 transparent texture, which is what remains if setPixels refuses the buffer.
Texture2D::Texture2D(PixelBuffer pixels) : Texture2D(1, 1) {
    setPixels(std::move(pixels));
}

void Texture2D::setPixels(PixelBuffer pixels) {
    // The number of pixels must match the sides exactly: a 3 x 3 buffer with 8 pixels is refused.
    if (pixels.empty() || pixels.width > kMaxTextureSide || pixels.height > kMaxTextureSide ||
        pixels.pixels.size() != static_cast<size_t>(pixels.width) * pixels.height) {
        Log::error("Texture2D: rejected a malformed pixel buffer");
        return;
    }
    pixels_ = std::move(pixels);
    width_ = pixels_.width;
    height_ = pixels_.height;
    ++version_;
}

bool Texture2D::loadImage(std::span<const uint8_t> bytes) {
    auto decoded = ImageCodec::fromBytes(bytes);
    if (!decoded || decoded->empty()) return false;
    setPixels(std::move(*decoded));
    return true;
}

std::vector<uint8_t> Texture2D::encodeToPNG() const {
    return ImageCodec::toPng(pixels_);
}
std::vector<uint8_t> Texture2D::encodeToJPG(int quality) const {
    return ImageCodec::toJpg(pixels_, quality);
}

RenderTexture::RenderTexture(int width, int height) {
    width_ = clampSide(width);
    height_ = clampSide(height);
}

bool RenderTexture::create() {
    created_ = true;
    return true;
}

void RenderTexture::release() {
    created_ = false;
    native_.reset();
    ++version_;
}

void RenderTexture::setSize(int width, int height) {
    width = clampSide(width);
    height = clampSide(height);
    // Compared after clamping, so asking for 9000 x 100 on an 8192 x 100 target keeps it.
    if (width == width_ && height == height_) return;
    release();
    width_ = width;
    height_ = height;
}

} // namespace engine
