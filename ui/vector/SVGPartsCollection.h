#pragma once
// A list of vector images that share one colour (a serialisable part of a scene object).

#include "engine/core/Color.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class Image;
}

class SVGPartsCollection {
public:
    engine::Color partsColor = engine::Color::white;
    std::vector<engine::Handle<engine::Image>> parts;

    // Adds the image unless it is listed already.
    void AddPart(engine::Image* svgImage);
    // Stores the colour only; ApplyColor paints it.
    void SetColor(engine::Color c) { partsColor = c; }
    void ApplyColor();
};
