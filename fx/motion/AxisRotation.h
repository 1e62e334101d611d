#pragma once
// Turning a transform about any axis. The engine keeps rotations as Euler degrees (z first, then
// x, then y); a turn about the forward axis is applied to z directly so 2D spinners keep exact,
// unwrapped angles, and any other axis goes through rotation matrices.

#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

namespace axisrotation {

// Turns the transform by degrees about axis, in its own space (selfSpace) or in world space.
void rotate(engine::Transform& transform, engine::Vector3 axis, float degrees, bool selfSpace);

// The Euler angles of a turn of degrees about axis.
engine::Vector3 eulerForAxisAngle(engine::Vector3 axis, float degrees);

// A uniformly random unit vector from the engine's shared generator.
engine::Vector3 randomUnitVector();

// value plus a uniform random share of itself in [-fraction, +fraction].
float varied(float value, float fraction);

} // namespace axisrotation
