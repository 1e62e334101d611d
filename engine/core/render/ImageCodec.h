#pragma once
// PNG and JPEG encoding and decoding. Core code sees only this interface; the SDL back end
// installs the real codec at start-up. Without one every call logs an error and gives an empty
// result, so a headless test without the back end never crashes on a screenshot.

#include "engine/core/render/PixelBuffer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// What a PNG keeps of the pixels: colour and alpha, or colour only (an opaque picture).
enum class PngChannels { RGBA, RGB };

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    virtual std::vector<uint8_t> encodePng(const PixelBuffer& image, PngChannels channels) = 0;
    // quality 1..100
    virtual std::vector<uint8_t> encodeJpg(const PixelBuffer& image, int quality) = 0;
    // Any format the codec reads (PNG, JPEG); none for bytes it cannot read.
    virtual std::optional<PixelBuffer> decode(std::span<const uint8_t> bytes) = 0;

    // The installed codec, or nullptr.
    static ImageCodec* installed();
    static void install(std::unique_ptr<ImageCodec> codec);

    // Convenience through the installed codec.
    static std::vector<uint8_t> toPng(const PixelBuffer& image, PngChannels channels = PngChannels::RGBA);
    static std::vector<uint8_t> toJpg(const PixelBuffer& image, int quality = 90);
    static std::optional<PixelBuffer> fromBytes(std::span<const uint8_t> bytes);
    // The width and height a PNG's or a JPEG's header declares, read without decoding, so that
    // bytes from outside can be refused before a decoder allocates what they ask for. None for
    // bytes that are neither, or whose header is cut short.
    struct Size {
        int64_t width = 0;
        int64_t height = 0;
    };
    static std::optional<Size> declaredSize(std::span<const uint8_t> bytes);
    // Writes atomically (a temporary file renamed into place); false on any failure, logged.
    static bool writeFile(std::string_view path, std::span<const uint8_t> bytes);
    static bool savePng(const PixelBuffer& image, std::string_view path);
    static bool saveJpg(const PixelBuffer& image, std::string_view path, int quality = 90);
    static std::optional<PixelBuffer> load(std::string_view path);
};

} // namespace engine
