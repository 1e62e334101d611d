#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {
namespace {

Vector3 rotateZ(const Vector3& v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 mul(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
Vector3 divSafe(const Vector3& a, const Vector3& b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

} // namespace

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& world) {
    Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

Vector3 Transform::eulerAngles() const {
    Transform* p = parent();
    return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::setEulerAngles(const Vector3& world) {
    Transform* p = parent();
    localEuler_ = p ? world - p->eulerAngles() : world;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? mul(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    Vector3 v = rotateZ(mul(local, lossyScale()), eulerAngles().z);
    return position() + v;
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    Vector3 v = rotateZ(world - position(), -eulerAngles().z);
    return divSafe(v, lossyScale());
}

void Transform::copyPlacementFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localEuler_ = other.localEuler_;
    localScale_ = other.localScale_;
}

} // namespace engine
