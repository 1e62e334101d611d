/*
 * Routes encoding and decoding through one installed codec and adds the file handling around it.
 * Saving encodes to memory first and then writes, so a failed encode arrives at writeFile as empty
 * bytes and is refused there. The size check parses headers by itself and needs no codec.
 */
#include "engine/core/render/ImageCodec.h"

#include "engine/core/Log.h"

#include <algorithm>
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
    // Destroys the previous codec, so pointers obtained earlier from installed() no longer hold.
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

std::optional<ImageCodec::Size> ImageCodec::declaredSize(std::span<const uint8_t> bytes) {
    // Reads a big-endian number: the bytes 0, 0, 1, 0 give 256. With 64 bits, four bytes never
    // turn negative. Callers check the range first.
    auto big = [&bytes](size_t at, size_t count) {
        int64_t value = 0;
        for (size_t i = 0; i < count; ++i)
            value = (value << 8) | bytes[at + i];
        return value;
    };
    static constexpr uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // The signature, the IHDR length and its name fill 16 bytes; width and height follow with four
    // each, hence at least 24.
    if (bytes.size() >= 24 && std::equal(std::begin(png), std::end(png), bytes.begin()))
        return Size{big(16, 4), big(20, 4)};
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    // The first frame header of a JPEG, found as its decoder finds it: from marker to marker,
    // skipping fill bytes and any stray bytes between segments.
    size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xFF || bytes[at + 1] == 0xFF) {
            ++at;
            continue;
        }
        const uint8_t marker = bytes[at + 1];
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        // At the end of the image or the start of scan data no frame header has been seen, so
        // there is no size to report.
        if (marker == 0xD9 || marker == 0xDA || at + 4 > bytes.size()) return std::nullopt;
        // C4, C8 and CC lie in the frame range but do not start a frame.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            // After the marker come two length bytes and one precision byte, then the height
            // before the width.
            return Size{big(at + 7, 2), big(at + 5, 2)};
        }
        // The length counts its own two bytes but not the marker. At offset 2 with length 16 the
        // next marker is expected at 20. Even a length of 0 moves forward, so the loop ends.
        at += 2 + static_cast<size_t>(big(at + 2, 2));
    }
    return std::nullopt;
}

std::optional<PixelBuffer> ImageCodec::fromBytes(std::span<const uint8_t> bytes) {
    ImageCodec* c = require("decoding");
    return c ? c->decode(bytes) : std::nullopt;
}

bool ImageCodec::writeFile(std::string_view path, std::span<const uint8_t> bytes) {
    // Keeps a failed encode from replacing an existing file with an empty one.
    if (bytes.empty()) {
        Log::error("ImageCodec: nothing to write to " + std::string(path));
        return false;
    }
    std::string target(path);
    // Next to the target, so the rename stays within one folder and a reader never sees a
    // half-written target.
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
        // Logged before the removal, which overwrites ec.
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
