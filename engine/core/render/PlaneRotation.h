#pragma once
// Turning a 2D offset about the origin, as the z angle of a transform turns what it draws.

#include "engine/core/Mathf.h"
#include "engine/core/Vector.h"

#include <cmath>

namespace engine {

// Counter-clockwise by `degrees`; no turn gives v back exactly, without sine and cosine rounding.
inline Vector2 rotateDegrees(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace engine
