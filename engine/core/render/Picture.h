#pragma once
// A vector picture: an SVG file from data/. The back end rasterises it at the pixel size it is
// drawn at and caches each size, so pictures stay sharp at every scale. Core reads only the
// picture's natural size from the root element.

#include "engine/core/Vector.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Picture {
public:
    // A picture from data/ (e.g. "art/fixture/star.svg"), loaded once and shared; nullptr (logged)
    // when the file is missing or is no SVG.
    static std::shared_ptr<Picture> load(std::string_view path);
    // A picture from SVG text in memory (tests, generated art); nullptr when it is no SVG.
    static std::shared_ptr<Picture> fromSvg(std::string name, std::string svg);
    // Forgets the loaded pictures (files changed on disk, tests).
    static void clearCache();

    const std::string& name() const { return name_; }
    const std::string& svg() const { return svg_; }
    // Width and height of the root element (or of its viewBox when they are missing), in pixels.
    Vector2 nativeSize() const { return nativeSize_; }
    // A number unique to this picture for the lifetime of the process; back ends key caches by it.
    uint64_t serial() const { return serial_; }

private:
    Picture() = default;
    std::string name_;
    std::string svg_;
    Vector2 nativeSize_{0, 0};
    uint64_t serial_ = 0;
};

} // namespace engine
