/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position,
 * and keeps these in step with moves made through Transform. Setters that affect the shape share
 * one order: take in an outside move, change the field, write the local position, then refresh the
 * children. Rectangles are computed on demand from the parent's and cached until the shape epoch
 * changes.
 */
#include "engine/core/ui/RectTransform.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {
namespace {
Vector2 xy(const Vector3& v) {
    return {v.x, v.y};
}
bool same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
} // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* p = parent();
    return asRectTransform(p);
}

Rect RectTransform::parentRectangle() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::parentSize() const {
    return parentRectangle().size();
}

Rect RectTransform::rect() const {
    // The cache holds only while the epoch stands still, so code that changes a field read below
    // must also call shapesChanged().
    if (rectEpoch_ == shapeEpoch()) return rect_;
    Vector2 ps = parentSize();
    // With a parent 200 wide, anchors at 0 and 1 and a size delta of -20, the width is 180; a
    // pivot of 0.5 then puts the left edge at -90.
    Vector2 size{ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectEpoch_ = shapeEpoch();
    return rect_;
}

// The pivot picks the point between the anchors. In a parent spanning -100 to 100, anchors at 0
// and 1 with a pivot of 0.25 give a reference at -50.
Vector2 RectTransform::anchorReference() const {
    Rect pr = parentRectangle();
    Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::syncFromTransform() const {
    Vector2 local = xy(localPosition());
    // An exact match with the last position written means nobody moved the object from outside, so
    // the stored anchored position stands. Otherwise it is derived again from the local position.
    if (applied_ && same(local, appliedLocal_)) return;
    anchoredPosition_ = local - anchorReference();
    appliedLocal_ = local;
    applied_ = true;
}

void RectTransform::applyPosition() {
    Vector2 local = anchorReference() + anchoredPosition_;
    Vector3 lp = localPosition();
    setLocalPosition({local.x, local.y, lp.z});
    // Reading the position back, not reusing the computed one, keeps the exact comparison in
    // syncFromTransform() reliable. The z set by others is preserved.
    appliedLocal_ = xy(localPosition());
    applied_ = true;
}

void RectTransform::rectChanged() {
    // This must come first, because the children's anchor references below read this object's
    // rectangle.
    shapesChanged();
    GameObject* go = gameObject();
    if (go == nullptr) return;
    for (size_t i = 0; i < go->childCount(); ++i) {
        auto* child = asRectTransform(go->child(i)->transform());
        if (child == nullptr) continue;
        child->syncFromTransform();
        child->applyPosition();
        bool stretched =
            child->anchorMin_.x != child->anchorMax_.x || child->anchorMin_.y != child->anchorMax_.y;
        // A child with equal anchors keeps its size, so its own children need no update and the
        // recursion ends there.
        if (stretched) child->rectChanged();
    }
}

Vector2 RectTransform::anchoredPosition() const {
    syncFromTransform();
    return anchoredPosition_;
}

Vector2 RectTransform::offsetMin() const {
    Vector2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::setAnchorMin(Vector2 v) {
    if (same(v, anchorMin_)) return;
    // The sync has to precede the change: an outside move must be converted with the old anchors,
    // or the object would jump.
    syncFromTransform();
    anchorMin_ = v;
    applyPosition();
    rectChanged();
}

void RectTransform::setAnchorMax(Vector2 v) {
    if (same(v, anchorMax_)) return;
    syncFromTransform();
    anchorMax_ = v;
    applyPosition();
    rectChanged();
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    if (same(min, anchorMin_) && same(max, anchorMax_)) return;
    syncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    applyPosition();
    rectChanged();
}

void RectTransform::setPivot(Vector2 v) {
    if (same(v, pivot_)) return;
    syncFromTransform();
    pivot_ = v;
    applyPosition();
    rectChanged();
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    syncFromTransform();
    if (same(v, anchoredPosition_)) return;
    anchoredPosition_ = v;
    // Moving leaves the rectangle's size and pivot alone, and children are placed relative to this
    // object, so they need no refresh.
    applyPosition();
}

void RectTransform::setSizeDelta(Vector2 v) {
    if (same(v, sizeDelta_)) return;
    syncFromTransform();
    sizeDelta_ = v;
    applyPosition();
    rectChanged();
}

void RectTransform::setOffsetMin(Vector2 v) {
    // offsetMin() also syncs, so anchoredPosition_ is current when read below. Only the lower left
    // corner moves: with size 100, pivot 0.5 and position 0, raising the minimum from -50 to -30
    // gives size 80 and position 10, and the maximum stays at 50.
    Vector2 offset = v - offsetMin();
    Vector2 size = sizeDelta_ - offset;
    Vector2 ap = anchoredPosition_ + Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
    sizeDelta_ = size;
    anchoredPosition_ = ap;
    applyPosition();
    rectChanged();
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 size = sizeDelta_ + offset;
    Vector2 ap = anchoredPosition_ + Vector2{offset.x * pivot_.x, offset.y * pivot_.y};
    sizeDelta_ = size;
    anchoredPosition_ = ap;
    applyPosition();
    rectChanged();
}

void RectTransform::stretchToParent() {
    syncFromTransform();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    applyPosition();
    rectChanged();
}

void RectTransform::setSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 ps = parentSize();
    Vector2 sd = sizeDelta_;
    // The stretch between the anchors already supplies part of the size: in a parent 200 wide with
    // anchors at 0 and 1, a width of 150 needs a size delta of -50.
    if (i == 0)
        sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    setSizeDelta(sd);
}

void RectTransform::setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
    bool end = edge == RectEdge::Right || edge == RectEdge::Top;
    float anchor = end ? 1.0f : 0.0f;
    syncFromTransform();
    // Layout groups place their children like this every frame; most frames nothing moves.
    const int a = horizontal ? 0 : 1;
    const float pivot = a == 0 ? pivot_.x : pivot_.y;
    // The position runs from the chosen edge to the pivot. With inset 10, size 40 and pivot 0.5 it
    // is 30 from the left edge and -30 from the right.
    const float position = end ? -inset - size * (1 - pivot) : inset + size * pivot;
    auto component = [a](Vector2 v) { return a == 0 ? v.x : v.y; };
    if (component(anchorMin_) == anchor && component(anchorMax_) == anchor && component(sizeDelta_) == size &&
        component(anchoredPosition_) == position)
        return;
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        anchoredPosition_.x = end ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = end ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    applyPosition();
    rectChanged();
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    return {transformPoint({r.xMin(), r.yMin(), 0}), transformPoint({r.xMin(), r.yMax(), 0}),
            transformPoint({r.xMax(), r.yMax(), 0}), transformPoint({r.xMax(), r.yMin(), 0})};
}

bool RectTransform::containsWorldPoint(const Vector3& world) const {
    Vector3 scale = lossyScale();
    if (scale.x == 0 || scale.y == 0) return false; // collapsed: nothing to hit
    Vector3 local = inverseTransformPoint(world);
    Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::copyPlacementFrom(const Transform& other) {
    Transform::copyPlacementFrom(other);
    shapesChanged();
    // If the source is a plain Transform, this object keeps its own anchors, pivot and size.
    if (auto* rt = asRectTransform(&other)) {
        anchorMin_ = rt->anchorMin_;
        anchorMax_ = rt->anchorMax_;
        pivot_ = rt->pivot_;
        sizeDelta_ = rt->sizeDelta_;
    }
    applied_ = false; // the anchored position follows the copied local position
}

} // namespace engine
