#pragma once
// Shows a texture (a render texture too) through a UV rectangle; with a repeating texture a
// rectangle wider than 0..1 tiles it. UVs here have v growing upwards (0 at the bottom).

#include "engine/core/Rect.h"
#include "engine/core/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture;

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void setNativeSize();
    void drawGraphic(DrawContext& context) override;

    struct Tile {
        Rect local;           // part of the element's rect
        Vector2 uvMin, uvMax; // renderer UVs (v downwards), within 0..1
    };
    // The pieces drawn: one, or one per repeat of the texture.
    std::vector<Tile> tiles() const;
};

} // namespace engine
