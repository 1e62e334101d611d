#pragma once
// Between screen points and UI rectangles. Screen-space canvases are laid out in screen pixels
// (divided by their scale factor), so a screen point is also a point of canvas world space.

#include "engine/core/Vector.h"

namespace engine {

class RectTransform;

struct RectTransformUtility {
    // The screen point at the centre of a UI rectangle.
    static Vector2 screenCenterOf(const RectTransform* rect);
    static Vector2 worldToScreenPoint(const Vector3& world) { return {world.x, world.y}; }
    // A screen point in the rectangle's local space.
    static Vector2 screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen);
    static bool rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen);
};

} // namespace engine
