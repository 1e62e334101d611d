#include "engine/core/render/ImageCodec.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

std::unique_ptr<ImageCodec>& slot() {
    static std::unique_ptr<ImageCodec> codec;
    return codec;
}

ImageCodec* require(const char* what) {
    ImageCodec* c = slot().get();
    if (c == nullptr) Log::error(std::string("ImageCodec: no codec installed for ") + what);
    return c;
}

} // namespace

ImageCodec* ImageCodec::installed() {
    return slot().get();
}
void ImageCodec::install(std::unique_ptr<ImageCodec> codec) {
    slot() = std::move(codec);
}

std::vector<uint8_t> ImageCodec::toPng(const PixelBuffer& image, PngChannels channels) {
    ImageCodec* c = require("PNG encoding");
    return c ? c->encodePng(image, channels) : std::vector<uint8_t>{};
}

std::vector<uint8_t> ImageCodec::toJpg(const PixelBuffer& image, int quality) {
    ImageCodec* c = require("JPEG encoding");
    return c ? c->encodeJpg(image, quality) : std::vector<uint8_t>{};
}

std::optional<PixelBuffer> ImageCodec::fromBytes(std::span<const uint8_t> bytes) {
    ImageCodec* c = require("decoding");
    return c ? c->decode(bytes) : std::nullopt;
}

bool ImageCodec::writeFile(std::string_view path, std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        Log::error("ImageCodec: nothing to write to " + std::string(path));
        return false;
    }
    std::string target(path);
    std::string temp = target + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Log::error("ImageCodec: cannot write " + temp);
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::error("ImageCodec: cannot move " + temp + " to " + target + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool ImageCodec::savePng(const PixelBuffer& image, std::string_view path) {
    return writeFile(path, toPng(image));
}

bool ImageCodec::saveJpg(const PixelBuffer& image, std::string_view path, int quality) {
    return writeFile(path, toJpg(image, quality));
}

std::optional<PixelBuffer> ImageCodec::load(std::string_view path) {
    std::ifstream in{std::string(path), std::ios::binary};
    if (!in) {
        Log::error("ImageCodec: cannot read " + std::string(path));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return fromBytes(bytes);
}

} // namespace engine
