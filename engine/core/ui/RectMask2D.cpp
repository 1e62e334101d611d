/*
 * Reduces the rectangle's four transformed corners to their axis-aligned bounds, so a turned mask
 * still yields an upright rectangle enclosing it; without a RectTransform the result is a default
 * Rect.
 */
#include "engine/core/ui/RectMask2D.h"

#include "engine/core/ui/RectTransform.h"

#include <algorithm>

namespace engine {

Rect RectMask2D::worldRect() const {
    auto* rt = asRectTransform(transform());
    if (rt == nullptr) return {};
    auto c = rt->worldCorners();
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::minMaxRect(x0, y0, x1, y1);
}

} // namespace engine
