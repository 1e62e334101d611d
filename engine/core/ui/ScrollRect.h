/*
 * Declares a draggable view component that takes four drag callbacks and overrides lateUpdate()
 * and onDisable(). Its public fields configure the movement, while the private state is what one
 * callback leaves for the next: starting positions, a velocity and whether a drag is running. View
 * and content bounds are held along with previous values of both. The normalised accessors address
 * one axis by index, 0 for horizontal and 1 for vertical.
 */
#pragma once
// A scroll view: dragging moves the content inside the viewport; on release it coasts with
// inertia and, with elastic movement, springs back inside the bounds. The normalised position
// runs 0..1 along each axis (0: left or bottom edge of the content in view).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/ui/EventHandlers.h"
#include "engine/core/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport; // none: the scroll rect's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UIEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    // Zeroes the velocity only: dragging_ and the content's position stay as they are, so this
    // does not end a drag in progress.
    void stopMovement() { velocity_ = {0, 0}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition();
    void setNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void setHorizontalNormalizedPosition(float value) { setNormalizedAxis(value, 0); }
    void setVerticalNormalizedPosition(float value) { setNormalizedAxis(value, 1); }

    void onInitializePotentialDrag(PointerEventData& event) override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void lateUpdate() override;
    void onDisable() override;

private:
    // Held as two corners, with size and centre derived: min (0, 0) and max (4, 2) give size (4,
    // 2) and centre (2, 1). A default value is an empty box at the origin.
    struct Bounds {
        Vector2 min{0, 0}, max{0, 0};
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds& o) const { return min == o.min && max == o.max; }
    };
    RectTransform* viewRect() const;
    void updateBounds();
    Bounds contentBoundsInView() const;
    Vector2 calculateOffset(Vector2 delta) const;
    void setContentAnchoredPosition(Vector2 position);
    void setNormalizedAxis(float value, int axis);
    float normalizedAxis(int axis);

    Bounds viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
    Vector2 velocity_{0, 0};
    Vector2 pointerStartLocal_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    Vector2 prevPosition_{0, 0};
    bool dragging_ = false;
    bool hasPrev_ = false;
};

} // namespace engine
