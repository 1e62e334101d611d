/*
 * Scrolls a content rectangle behind a view by drag, inertia and spring, and converts its position
 * to and from a normalised value. updateBounds() measures both rectangles in the view's local
 * space, and calculateOffset() tells how far content must move back to leave no gap. Drag events
 * place the content directly, while lateUpdate() does the coasting and springing, derives velocity
 * during a drag and reports changes. The bounds are stored, so they must be refreshed after a move
 * before anything reads them.
 */
#include "engine/core/ui/ScrollRect.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/ui/LayoutRebuilder.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The result grows ever more slowly and stays below the view size: pulling 100 past the edge of a
// 100 unit view shows about 35.5.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::sign(overStretching);
}

// Critically damped spring towards target, as the original engine's SmoothDamp.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // If the step went past the target, it lands on the target and stops, so the spring does not
    // swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

float& at(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float at(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return asRectTransform(transform());
}

ScrollRect::Bounds ScrollRect::contentBoundsInView() const {
    Bounds b;
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (c == nullptr || v == nullptr) return b;
    auto corners = c->worldCorners();
    for (int i = 0; i < 4; ++i) {
        // Going through world corners lets scaled or rotated content be measured correctly in the
        // view's space.
        Vector3 l = v->inverseTransformPoint(corners[i]);
        Vector2 p{l.x, l.y};
        if (i == 0) b.min = b.max = p;
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

void ScrollRect::updateBounds() {
    RectTransform* v = viewRect();
    if (v == nullptr) return;
    Rect vr = v->rect();
    viewBounds_ = {vr.min(), vr.max()};
    contentBounds_ = contentBoundsInView();
    RectTransform* c = content.get();
    if (c == nullptr) return;
    // Content smaller than the view behaves as if padded to the view's size around its pivot.
    Vector2 size = contentBounds_.size(), centre = contentBounds_.center();
    Vector2 pivot = c->pivot();
    Vector2 excess = viewBounds_.size() - size;
    // Padding keeps the pivot's side fixed. In a view from 0 to 100, content from 40 to 100 with
    // its pivot at 1 has its centre moved from 70 to 50, so the bounds become 0 to 100 and no gap
    // is reported.
    for (int axis = 0; axis < 2; ++axis) {
        if (at(excess, axis) > 0) {
            at(centre, axis) -= at(excess, axis) * (at(pivot, axis) - 0.5f);
            at(size, axis) = at(viewBounds_.size(), axis);
        }
    }
    contentBounds_.min = centre - size * 0.5f;
    contentBounds_.max = centre + size * 0.5f;
}

// Tries the move on copies of the bounds and returns the correction to add to it. For a view from
// 0 to 100 and content from -50 to 150, a delta of 70 would open a gap of 20 at the left, so the
// offset is -20. Gaps within 0.001 are ignored.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min, max = contentBounds_.max;
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = viewBounds_.max.x - max.x, minOffset = viewBounds_.min.x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = viewBounds_.max.y - max.y, minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::setContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    Vector2 current = c->anchoredPosition();
    // An axis that may not scroll keeps its present position, whatever the caller computed.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->setAnchoredPosition(position);
        updateBounds();
    }
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    velocity_ = {0, 0};
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || content.get() == nullptr) return;
    updateBounds();
    // Start points of pointer and content are kept together, so each drag event works from the
    // total movement and earlier clamping does not build up into drift.
    pointerStartLocal_ = RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), e.position);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || content.get() == nullptr) return;
    Vector2 local = RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), e.position);
    updateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The stored bounds belong to the content's current position, so the delta is taken from there
    // and not from the start of the drag.
    Vector2 offset = calculateOffset(position - content->anchoredPosition());
    position += offset;
    // The offset has just put the content on the edge; subtracting the damped amount lets it hang
    // over by part of the pull. Clamped movement stays on the edge.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.size().y);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    updateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = calculateOffset({0, 0});
    if (!dragging_ && dt > 0 && (offset != Vector2{0, 0} || velocity_ != Vector2{0, 0})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes precedence over inertia, but only on an axis that is out of bounds;
            // the other axis can go on coasting.
            if (movementType == MovementType::Elastic && at(offset, axis) != 0) {
                float speed = at(velocity_, axis);
                at(position, axis) = smoothDamp(at(position, axis), at(position, axis) + at(offset, axis),
                                                speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                at(velocity_, axis) = speed;
            } else if (inertia) {
                // The rate is the share of velocity left after one second, which makes the
                // slowdown independent of frame rate: a rate of 0.25 over half a second leaves
                // half. Speeds below 1 are cut to zero so that the motion ends.
                at(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(at(velocity_, axis)) < 1) at(velocity_, axis) = 0;
                at(position, axis) += at(velocity_, axis) * dt;
            } else {
                at(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The coasting step may have crossed an edge, so the offset is worked out again for
            // the new position before it is applied.
            offset = calculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        setContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // This needs the position stored at the end of the previous update, so it must run before
        // prevPosition_ is overwritten below. Blending evens out jerky input: at a step of 0.02
        // the fresh value counts for a fifth.
        Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::lerp(velocity_, fresh, dt * 10);
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        // The first update only records a baseline. State is stored before listeners run, so if
        // one moves the content, the next update sees that as a change.
        bool notify = hasPrev_;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition();
        hasPrev_ = true;
        if (notify) onValueChanged.invoke(normalizedPosition());
    }
}

float ScrollRect::normalizedAxis(int axis) {
    updateBounds();
    float contentSize = at(contentBounds_.size(), axis), viewSize = at(viewBounds_.size(), axis);
    float viewMin = at(viewBounds_.min, axis), contentMin = at(contentBounds_.min, axis);
    // Nothing can scroll here, and the division below would have a zero divisor, so the answer is
    // one of the two ends.
    if (contentSize <= viewSize || Mathf::approximately(contentSize, viewSize))
        return viewMin > contentMin ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, this is 50 / 200 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() {
    return normalizedAxis(0);
}
float ScrollRect::verticalNormalizedPosition() {
    return normalizedAxis(1);
}
Vector2 ScrollRect::normalizedPosition() {
    return {normalizedAxis(0), normalizedAxis(1)};
}

void ScrollRect::setNormalizedPosition(Vector2 value) {
    setNormalizedAxis(value.x, 0);
    setNormalizedAxis(value.y, 1);
}

void ScrollRect::setNormalizedAxis(float value, int axis) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    // Pending layout changes could alter the content's size, so layout runs before the bounds are
    // measured.
    if (RectTransform* v = viewRect()) LayoutRebuilder::forceRebuildLayoutImmediate(v);
    updateBounds();
    float hidden = at(contentBounds_.size(), axis) - at(viewBounds_.size(), axis);
    // This inverts normalizedAxis(): a value of 0.25 with 200 units hidden puts the content's
    // minimum 50 below the view's.
    float contentMinTarget = at(viewBounds_.min, axis) - value * hidden;
    float delta = contentMinTarget - at(contentBounds_.min, axis);
    if (std::fabs(delta) > 0.01f) {
        Vector2 ap = c->anchoredPosition();
        at(ap, axis) += delta;
        c->setAnchoredPosition(ap);
        // Left over velocity would carry the content away from the position just set.
        at(velocity_, axis) = 0;
        updateBounds();
    }
}

} // namespace engine
