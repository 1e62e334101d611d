#pragma once
// Scales a vector drawing so that it fits a target width and height in world units (those of an
// unscaled parent), keeping its aspect unless told otherwise.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
class VectorRenderer;
} // namespace engine

class SVGSizer2D : public engine::Component {
public:
    engine::Handle<engine::VectorRenderer> theSVG;
    float width = 0;
    float height = 0;
    bool preserveAspect = true;

    // Does nothing without a drawing; a drawing with no extent along a size it needs keeps its
    // former scale.
    void resize();

private:
    engine::Handle<engine::Transform> myTransform;
};
