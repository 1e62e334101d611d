#pragma once
// Textures: pixels the renderer can sample. A Texture2D keeps its pixels in memory and the back
// end uploads them on first use and after apply(); a RenderTexture is a target cameras draw
// into. Both are shared resources (std::shared_ptr), not scene objects.
//
// The back end keeps its own copy in the native slot; the slot's destructor frees it, and it
// knows whether its renderer still exists, so textures may outlive the renderer safely.

#include "engine/core/render/PixelBuffer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

enum class TextureWrapMode { Clamp, Repeat };
enum class FilterMode { Point, Bilinear };

// What a back end attaches to a texture.
struct NativeTexture {
    virtual ~NativeTexture() = default;
};

class Texture {
public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filterMode = FilterMode::Bilinear;

    // Back-end side.
    NativeTexture* native() const { return native_.get(); }
    void setNative(std::unique_ptr<NativeTexture> n) const { native_ = std::move(n); }
    // Bumped whenever the content the back end copied is out of date.
    uint64_t contentVersion() const { return version_; }

protected:
    int width_ = 0;
    int height_ = 0;
    uint64_t version_ = 1;
    mutable std::unique_ptr<NativeTexture> native_;
};

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, Color32 fill = Color32{0, 0, 0, 0});
    explicit Texture2D(PixelBuffer pixels);

    Color32 getPixel(int x, int y) const { return pixels_.at(x, y); }
    void setPixel(int x, int y, Color32 c) { pixels_.set(x, y, c); }
    const PixelBuffer& pixels() const { return pixels_; }
    void setPixels(PixelBuffer pixels);
    // Makes the changes of setPixel visible to the renderer.
    void apply() { ++version_; }

    // PNG or JPEG bytes; false (texture unchanged) when they cannot be decoded.
    bool loadImage(std::span<const uint8_t> bytes);
    std::vector<uint8_t> encodeToPNG() const;
    std::vector<uint8_t> encodeToJPG(int quality = 75) const;

private:
    PixelBuffer pixels_;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    // Creation is lazy: the back end makes the target when first drawn into or read.
    bool create();
    void release();
    bool isCreated() const { return created_; }
    // Changing the size releases the current target.
    void setSize(int width, int height);

private:
    bool created_ = false;
};

} // namespace engine
