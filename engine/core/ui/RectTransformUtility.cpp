/*
 * Converts between screen points and rectangles through the transform alone, taking screen x and y
 * as world x and y at z 0. A null rectangle gives the origin, the unchanged point or false,
 * depending on the query.
 */
#include "engine/core/ui/RectTransformUtility.h"

#include "engine/core/ui/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::screenCenterOf(const RectTransform* rect) {
    if (rect == nullptr) return {0, 0};
    Vector3 w = rect->transformPoint(rect->rect().center());
    return {w.x, w.y};
}

Vector2 RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen) {
    if (rect == nullptr) return screen;
    Vector3 l = rect->inverseTransformPoint({screen.x, screen.y, 0});
    return {l.x, l.y};
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
    return rect != nullptr && rect->containsWorldPoint({screen.x, screen.y, 0});
}

} // namespace engine
