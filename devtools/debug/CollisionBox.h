#pragma once
// A box shape on an object, for the debug drawing that goes round an object's shape: the engine
// has no physics, so this holds the shape the drawing uses. Its world bounds are the axis-aligned
// box around it as the object is placed, turned and scaled.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class CollisionBox : public engine::Component {
public:
    engine::Vector3 center{0, 0, 0};
    engine::Vector3 size{1, 1, 1};

    struct Bounds {
        engine::Vector3 center;
        engine::Vector3 halfSizes;
    };
    Bounds worldBounds() const;
};
