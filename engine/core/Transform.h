#pragma once
// Placement of an object: local position, rotation (Euler degrees; a 2D game turns only z) and
// scale, and the world placement through the parent chain. The world placement is worked out
// when asked and kept until this transform or one above it changes.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class Transform : public Component {
public:
    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) { change(localPosition_, p); }
    const Vector3& localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(const Vector3& e) { change(localEuler_, e); }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) { change(localScale_, s); }

    Vector3 position() const;
    void setPosition(const Vector3& world);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& world);
    Vector3 lossyScale() const;

    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;

    Transform* parent() const;
    void translate(const Vector3& delta) { setLocalPosition(localPosition_ + delta); }

    // Copies the placement of another transform (used when a transform is replaced).
    virtual void copyPlacementFrom(const Transform& other);
    // The world placement of this transform and everything below it must be worked out again
    // (the object moved to another parent, or its transform was replaced).
    void placementChanged();
    // Whether this is a RectTransform (asRectTransform casts without a dynamic_cast).
    bool isRect() const { return isRect_; }
    // UI rectangles depend on their parents' sizes; they are kept until any size or parent
    // changes anywhere, which moves this count on.
    static uint64_t shapeEpoch() { return shapeEpoch_; }
    static void shapesChanged() { ++shapeEpoch_; }

protected:
    bool isRect_ = false;

private:
    void change(Vector3& field, const Vector3& value) {
        if (field.x == value.x && field.y == value.y && field.z == value.z) return;
        field = value;
        invalidate();
    }
    // Marks this transform and everything below it. A stale transform's children are always
    // stale too, so the walk stops at the first one already marked.
    void invalidate() {
        if (!stale_) placementChanged();
    }
    void refresh() const {
        if (stale_) computeWorld();
    }
    void computeWorld() const;
    Vector3 rotated(const Vector3& v, bool inverse) const;

    Vector3 localPosition_{0, 0, 0};
    Vector3 localEuler_{0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable bool stale_ = true;
    mutable Vector3 worldPosition_{0, 0, 0};
    mutable Vector3 worldEuler_{0, 0, 0};
    mutable Vector3 worldScale_{1, 1, 1};
    mutable float cos_ = 1, sin_ = 0;
    static inline uint64_t shapeEpoch_ = 1;
};

} // namespace engine
