#pragma once
// Pixels in memory: 8-bit RGBA, rows from the top. Frame read-back, textures and image files
// all meet in this form.

#include "engine/core/Color.h"

#include <cstddef>
#include <vector>

namespace engine {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels; // width * height, row-major from the top row

    PixelBuffer() = default;
    PixelBuffer(int w, int h, Color32 fill = Color32{0, 0, 0, 0})
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<size_t>(width) * height, fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // Out-of-range reads give transparent black, writes are dropped.
    Color32 at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return Color32{0, 0, 0, 0};
        return pixels[static_cast<size_t>(y) * width + x];
    }
    void set(int x, int y, Color32 c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        pixels[static_cast<size_t>(y) * width + x] = c;
    }
};

} // namespace engine
