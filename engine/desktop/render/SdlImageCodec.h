#pragma once
// PNG and JPEG through SDL2_image, installed as the engine's ImageCodec.

#include "engine/core/render/ImageCodec.h"

namespace engine::desktop {

class SdlImageCodec : public ImageCodec {
public:
    std::vector<uint8_t> encodePng(const PixelBuffer& image, PngChannels channels) override;
    std::vector<uint8_t> encodeJpg(const PixelBuffer& image, int quality) override;
    std::optional<PixelBuffer> decode(std::span<const uint8_t> bytes) override;

    // Installs it unless a codec is installed already.
    static void installIfMissing();
};

} // namespace engine::desktop
