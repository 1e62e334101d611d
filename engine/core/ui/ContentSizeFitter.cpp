/*
 * Resizes its own rectangle, one axis per call, to the minimum or preferred size that the layout
 * helpers report.
 */
#include "engine/core/ui/ContentSizeFitter.h"

#include "engine/core/ui/LayoutUtility.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::setLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = asRectTransform(transform());
    // An unconstrained axis keeps its size, so width and height can be fitted independently.
    if (fit == FitMode::Unconstrained || rt == nullptr) return;
    float size =
        fit == FitMode::MinSize ? LayoutUtility::minSize(rt, axis) : LayoutUtility::preferredSize(rt, axis);
    rt->setSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

} // namespace engine
