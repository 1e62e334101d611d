#pragma once
// A component that can veto pointer hits on the graphics of its object and of its children (up
// to and including the nearest canvas): a hit counts only when every enabled filter on the way up
// says the point is valid.

#include "engine/core/Vector.h"

namespace engine {

class Camera;
class GameObject;

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    // eventCamera: the camera the canvas is drawn by, or nullptr for an overlay canvas.
    virtual bool isRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;

    // Whether the filters from `object` up to its canvas let a hit at the point through.
    static bool passes(const GameObject* object, Vector2 screenPoint, const Camera* eventCamera);
};

} // namespace engine
