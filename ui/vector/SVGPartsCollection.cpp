#include "ui/vector/SVGPartsCollection.h"

#include "engine/core/ui/Image.h"

#include <algorithm>

void SVGPartsCollection::AddPart(engine::Image* svgImage) {
    const engine::Handle<engine::Image> part(svgImage);
    if (std::find(parts.begin(), parts.end(), part) != parts.end()) return;
    parts.push_back(part);
}

void SVGPartsCollection::ApplyColor() {
    for (const auto& part : parts)
        if (engine::Image* image = part.get()) image->setColor(partsColor);
}
