// The picture size a PNG's or a JPEG's header declares, read without decoding.

#include "engine/core/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The string's bytes are viewed in place as unsigned values, with no copy, so the string need only
// live until the call returns. The length comes from size(), so the zero bytes in these headers do
// not end the data.
std::optional<engine::ImageCodec::Size> sizeOf(const std::string& bytes) {
    return engine::ImageCodec::declaredSize(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// Takes ints because a braced list would reject 0x89 or 0xFF as a signed char, and because a
// string literal with zero bytes would be cut at the first one.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

TEST(DeclaredPictureSize, ReadsThePngHeaderAndTheFirstJpegFrameHeaderAsTheirDecodersDo) {
    // The width sits in bytes 16 to 19: 0, 1, 0, 0 is 65536. The height follows: 0x7FFFFFFF is
    // 2147483647, the largest size the format allows.
    const std::string png = bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                                   'R',  0,   1,   0,   0,    0x7F, 0xFF, 0xFF, 0xFF, 8, 6, 0,  0,   0});
    const std::string app0 = bytes({0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'});
    // A frame header gives the height before the width: 0x012C is 300 and 0x0258 is 600, so the
    // case expects the pair {600, 300}.
    const std::string sof0 = bytes({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0x2C, 0x02, 0x58, 0x03});
    const std::string sof2 = bytes({0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x20, 0x03});
    const std::string soi = bytes({0xFF, 0xD8});
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::pair<int64_t, int64_t>> size;
    } cases[] = {
        {"png", png, std::pair<int64_t, int64_t>{65536, 2147483647}},
        {"jpeg", soi + app0 + sof0, std::pair<int64_t, int64_t>{600, 300}},
        {"progressive jpeg", soi + sof2, std::pair<int64_t, int64_t>{32, 16}},
        // A decoder skips fill bytes, stray bytes and restart markers between segments.
        {"jpeg with stray bytes", soi + "junk" + bytes({0xFF, 0xFF, 0xD3}) + app0 + "x" + sof0,
         std::pair<int64_t, int64_t>{600, 300}},
        {"jpeg whose scan comes first", soi + bytes({0xFF, 0xDA, 0x00, 0x02}) + sof0, std::nullopt},
        {"jpeg cut inside its frame header", soi + sof0.substr(0, 7), std::nullopt},
        {"jpeg without a frame header", soi + app0, std::nullopt},
        {"png cut short", png.substr(0, 20), std::nullopt},
        {"png whose first chunk is not the header", png.substr(0, 12) + "IDAT" + png.substr(16),
         std::nullopt},
        {"neither", "GIF89a", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto size = sizeOf(c.bytes);
        // Presence is compared first and stops the test on a mismatch, since reading either empty
        // optional below would be undefined.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (!size) continue;
        EXPECT_EQ(size->width, c.size->first);
        EXPECT_EQ(size->height, c.size->second);
    }
}

} // namespace
