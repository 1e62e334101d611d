#pragma once
// A sprite: a region of a texture with a pivot and a pixels-per-unit scale.

#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

#include <memory>

namespace engine {

class Texture;

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;                 // texture pixels, origin top-left; empty: the whole texture
    Vector2 pivot{0.5f, 0.5f}; // normalised, from the bottom-left
    float pixelsPerUnit = 100;

    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // The region in pixels (the whole texture when rect is empty).
    Rect pixelRect() const;
};

} // namespace engine
