/*
 * Works out world placement lazily from the parent chain. A change marks the transform and those
 * below it stale; the next world query refreshes ancestors first, then caches position, angles,
 * scale and the sine and cosine of z. World setters convert to local values through the parent and
 * store those.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {
namespace {

Vector3 mul(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// An axis scaled to 0 cannot be inverted; it gives 0 instead of infinity or NaN.
Vector3 divSafe(const Vector3& a, const Vector3& b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

} // namespace

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

// Walks the children even if this transform was already stale, unlike invalidate, which matters
// after a change of parent.
void Transform::placementChanged() {
    stale_ = true;
    GameObject* go = gameObject();
    if (go == nullptr) return;
    for (size_t i = 0; i < go->childCount(); ++i)
        if (Transform* t = go->child(i)->transform()) t->invalidate();
}

void Transform::computeWorld() const {
    if (Transform* p = parent()) {
        // Refreshing the parent first keeps a fresh transform from hanging below a stale one,
        // which invalidate relies on when it stops early.
        p->refresh();
        worldScale_ = mul(p->worldScale_, localScale_);
        worldEuler_ = p->worldEuler_ + localEuler_;
        // With the parent at (10, 0), turned 90 degrees and scaled by 2, local (1, 0) scales to
        // (2, 0), turns to (0, 2) and lands at (10, 2).
        worldPosition_ = p->worldPosition_ + p->rotated(mul(localPosition_, p->worldScale_), false);
    } else {
        worldScale_ = localScale_;
        worldEuler_ = localEuler_;
        worldPosition_ = localPosition_;
    }
    float r = worldEuler_.z * 3.14159265358979f / 180.0f;
    cos_ = std::cos(r);
    sin_ = std::sin(r);
    stale_ = false;
}

Vector3 Transform::rotated(const Vector3& v, bool inverse) const {
    if (worldEuler_.z == 0) return v;
    // Negating the sine turns by the opposite angle, as cosine is the same for both.
    float s = inverse ? -sin_ : sin_;
    return {v.x * cos_ - v.y * s, v.x * s + v.y * cos_, v.z};
}

Vector3 Transform::position() const {
    refresh();
    return worldPosition_;
}

void Transform::setPosition(const Vector3& world) {
    Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

Vector3 Transform::eulerAngles() const {
    refresh();
    return worldEuler_;
}

void Transform::setEulerAngles(const Vector3& world) {
    Transform* p = parent();
    setLocalEulerAngles(p ? world - p->eulerAngles() : world);
}

Vector3 Transform::lossyScale() const {
    refresh();
    return worldScale_;
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    refresh();
    return worldPosition_ + rotated(mul(local, worldScale_), false);
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    refresh();
    // Undoes transformPoint in reverse order: subtract the position, turn back, then divide by the
    // scale.
    return divSafe(rotated(world - worldPosition_, true), worldScale_);
}

void Transform::copyPlacementFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localEuler_ = other.localEuler_;
    localScale_ = other.localScale_;
    // Called once after the three direct writes, so children are marked even if this transform was
    // already stale.
    placementChanged();
}

} // namespace engine
