#pragma once
// Placement of an object: local position, rotation (Euler degrees; a 2D game turns only z) and
// scale, and the world placement through the parent chain.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class Transform : public Component {
public:
    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) { localPosition_ = p; }
    const Vector3& localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(const Vector3& e) { localEuler_ = e; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) { localScale_ = s; }

    Vector3 position() const;
    void setPosition(const Vector3& world);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& world);
    Vector3 lossyScale() const;

    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;

    Transform* parent() const;
    void translate(const Vector3& delta) { localPosition_ = localPosition_ + delta; }

    // Copies the placement of another transform (used when a transform is replaced).
    virtual void copyPlacementFrom(const Transform& other);

private:
    Vector3 localPosition_{0, 0, 0};
    Vector3 localEuler_{0, 0, 0};
    Vector3 localScale_{1, 1, 1};
};

} // namespace engine
