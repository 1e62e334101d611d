#include "foundation/helpers/TransformExtensions.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"

#include <cmath>

namespace TransformExtensions {
namespace {

void collectActive(engine::GameObject* object, std::vector<engine::Transform*>& out) {
    for (size_t i = 0; i < object->childCount(); ++i) {
        engine::GameObject* child = object->child(i);
        if (child->activeInHierarchy()) out.push_back(child->transform());
        collectActive(child, out);
    }
}

} // namespace

engine::Transform* FindChildTransform(engine::Transform* transform, std::string_view name) {
    if (transform == nullptr) return nullptr;
    engine::GameObject* object = transform->gameObject();
    if (object->name() == name) return transform;
    for (size_t i = 0; i < object->childCount(); ++i)
        if (engine::Transform* found = FindChildTransform(object->child(i)->transform(), name)) return found;
    return nullptr;
}

std::vector<engine::Transform*> GetChildTransforms(engine::Transform* transform) {
    std::vector<engine::Transform*> out;
    if (transform != nullptr) collectActive(transform->gameObject(), out);
    return out;
}

void DestroyChildren(engine::Transform* transform, bool immediate) {
    if (transform == nullptr) return;
    engine::GameObject* object = transform->gameObject();
    std::vector<engine::GameObject*> children;
    for (size_t i = 0; i < object->childCount(); ++i)
        children.push_back(object->child(i));
    bool now = immediate || !engine::Application::isPlaying();
    for (engine::GameObject* child : children) {
        if (now)
            engine::destroyImmediate(child);
        else
            engine::destroy(child);
    }
}

float GetZDistanceFromCamera(const engine::Transform* transform, const engine::Camera* cam) {
    if (transform == nullptr || cam == nullptr) return 0.0f;
    return std::fabs(transform->position().z - cam->transform()->position().z);
}

engine::Vector3 ScreenPosition(const engine::Transform* transform, const engine::Camera* cam) {
    if (transform == nullptr || cam == nullptr) return {};
    return cam->worldToScreenPoint(transform->position());
}

engine::Vector3 LocalToWorldPosition(const engine::Transform* transform,
                                     const engine::Vector3& localPosition) {
    return transform == nullptr ? localPosition : transform->transformPoint(localPosition);
}

engine::Vector3 WorldToLocalPosition(const engine::Transform* transform,
                                     const engine::Vector3& worldPosition) {
    return transform == nullptr ? worldPosition : transform->inverseTransformPoint(worldPosition);
}

} // namespace TransformExtensions
