#pragma once
// Services on an object's transform in the scene hierarchy.

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

#include <string_view>
#include <vector>

namespace engine {
class Camera;
}

namespace TransformExtensions {

// Depth-first in child order, the transform itself included; none when no object has the name.
engine::Transform* FindChildTransform(engine::Transform* transform, std::string_view name);
// Every active transform of the subtree, depth-first, without the transform itself.
std::vector<engine::Transform*> GetChildTransforms(engine::Transform* transform);
// Collects the direct children first, then destroys each: at once when asked or when the engine
// is not playing, otherwise at the end of the frame.
void DestroyChildren(engine::Transform* transform, bool immediate);
// The absolute difference of the world z of the transform and of the camera.
float GetZDistanceFromCamera(const engine::Transform* transform, const engine::Camera* cam);
// The world position projected to the camera's screen pixels.
engine::Vector3 ScreenPosition(const engine::Transform* transform, const engine::Camera* cam);
engine::Vector3 LocalToWorldPosition(const engine::Transform* transform,
                                     const engine::Vector3& localPosition);
engine::Vector3 WorldToLocalPosition(const engine::Transform* transform,
                                     const engine::Vector3& worldPosition);

} // namespace TransformExtensions
