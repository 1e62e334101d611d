#pragma once
// The placement of a UI element: a rectangle anchored to its parent's rectangle.
//
// The anchors (normalised points of the parent's rectangle) and the size delta give the size;
// the anchored position places the pivot relative to the anchors' reference point. The inherited
// local position always follows these, and moving the object through the Transform (setPosition,
// setLocalPosition, reparenting) updates the anchored position to match. A parent that is no
// RectTransform counts as an empty rectangle at its origin.
//
// Size changes reach the children at once, so rects are right in the call that changes them;
// layout groups and fitters run in a layout pass (see LayoutRebuilder).

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

#include <array>

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setAnchors(Vector2 min, Vector2 max);
    void setPivot(Vector2 v);
    void setAnchoredPosition(Vector2 v);
    void setSizeDelta(Vector2 v);
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    // Anchors at both corners of the parent with no offsets: fills the parent.
    void stretchToParent();

    // The rectangle in local units around the pivot.
    Rect rect() const;
    void setSizeWithCurrentAnchors(RectAxis axis, float size);
    void setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners() const;
    // Whether a world point lies inside the rectangle (rotation and scale included).
    bool containsWorldPoint(const Vector3& world) const;

    RectTransform* parentRect() const;

    void copyPlacementFrom(const Transform& other) override;

private:
    Vector2 parentSize() const;
    Rect parentRectangle() const;
    Vector2 anchorReference() const;
    // Pulls in a position set through the Transform interface.
    void syncFromTransform() const;
    void applyPosition();
    // The rectangle changed: children's positions (and sizes, if stretched) follow.
    void rectChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_{0, 0};
    mutable Vector2 appliedLocal_{0, 0};
    mutable bool applied_ = false;
    mutable Rect rect_;
    mutable uint64_t rectEpoch_ = 0;
};

inline RectTransform* asRectTransform(Transform* t) {
    return t != nullptr && t->isRect() ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* asRectTransform(const Transform* t) {
    return t != nullptr && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
}

} // namespace engine
