/*
 * Sizes and places a group's children in two steps per axis. The measuring step combines what the
 * children ask for and stores it through setLayoutInput; the placing step reads the group's actual
 * rect and shares it out. Row and column groups place from the stored totals, so they must be
 * measured on an axis before being placed on it. A flexible grid derives its row count from its
 * width, so the width must be set before its height is measured. Rows and columns share one pair
 * of methods steered by a flag, while the grid does its own arithmetic.
 */
#include "engine/core/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/ui/LayoutUtility.h"
#include "engine/core/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {
float axisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

RectTransform* LayoutGroup::rectTransform() const {
    return asRectTransform(transform());
}

// Collected afresh by both steps, so a child switched off or told to ignore layout drops out the
// next time either runs. The parent's child order is kept and decides the places.
std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    GameObject* go = gameObject();
    for (size_t i = 0; i < go->childCount(); ++i) {
        GameObject* ch = go->child(i);
        if (!ch->activeSelf()) continue;
        auto* rt = asRectTransform(ch->transform());
        if (rt == nullptr || LayoutUtility::ignoresLayout(rt)) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::setLayoutInput(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// The required size comes without padding, which is added here. Width 200, padding 10 a side, 100
// required and a fraction of 0.5 leave a surplus of 80 and an offset of 10 + 40 = 50. Content that
// is too large gives a negative surplus, so unless the fraction is 0 it starts before the padding.
float LayoutGroup::startOffset(int axis, float required) const {
    float requiredSpace = required + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = axisOf(rectTransform()->rect().size(), axis);
    float surplus = available - requiredSpace;
    float alignment =
        axis == 0 ? horizontalFraction(childAlignment) : verticalFractionFromTop(childAlignment);
    return (axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

// Passes the child's own size back in, for children whose size the group does not control.
void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos) {
    float size = axisOf(child->sizeDelta(), axis);
    child->setInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->setInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

// A child that is not controlled reports its present size as both minimum and preferred. Expanding
// raises the flexible share to at least 1 even then: the child's cell grows, while the child keeps
// its size and is aligned inside the cell.
void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform* child, int axis, bool control, bool expand,
                                                 float& min, float& preferred, float& flexible) const {
    if (!control) {
        min = axisOf(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::minSize(child, axis);
        preferred = LayoutUtility::preferredSize(child, axis);
        flexible = LayoutUtility::flexibleSize(child, axis);
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the group's direction: axis 0 of a vertical group, or axis 1
    // of a horizontal one. Across, the largest child decides; along, the children add up.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    auto children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        childSizes(child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop counted a gap after each child, and the last one has none. Three children of 50
    // with spacing 10 and padding 10 in total give 10 + 180 - 10 = 180. An empty group added no
    // gap, so it stays at its padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below the minimum, which the interpolation in
    // setChildrenAlongAxis relies on.
    totalPreferred = std::max(totalMin, totalPreferred);
    setLayoutInput(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
    float size = axisOf(rectTransform()->rect().size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment =
        axis == 0 ? horizontalFraction(childAlignment) : verticalFractionFromTop(childAlignment);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    auto children = rectChildren();
    if (alongOtherAxis) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            childSizes(child, axis, control, expand, min, preferred, flexible);
            // With 180 inside the padding and a preferred size of 100, a child without a flexible
            // share gets 100 and a flexible one gets 180. A minimum above 180 wins, and the child
            // then overflows.
            float required = Mathf::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = startOffset(axis, required);
            if (control) {
                setChildAlongAxis(child, axis, start, required);
            } else {
                float offsetInCell = (required - axisOf(child->sizeDelta(), axis)) * alignment;
                setChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    // Room beyond the preferred total goes to the flexible shares: size 300, preferred 200 and a
    // flexible total of 2 add 50 per share. With no shares, the children move as one block by the
    // alignment instead. Padding is taken off there because startOffset adds it again.
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        if (totalFlexible_[axis] == 0)
            pos = startOffset(axis, totalPreferred_[axis] -
                                        (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            flexMultiplier = surplus / totalFlexible_[axis];
    }
    // Between the minimum and preferred totals the children grow in step: totals of 100 and 200
    // with a size of 150 give 0.5, so each child is halfway between its own two sizes. Equal
    // totals leave this at 0 and avoid a division by zero.
    float minMaxLerp = 0;
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp = Mathf::clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        childSizes(child, axis, control, expand, min, preferred, flexible);
        float childSize = Mathf::lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
        if (control) {
            setChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - axisOf(child->sizeDelta(), axis)) * alignment;
            setChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so a child that is not controlled
        // does not pull its neighbours along.
        pos += childSize + spacing;
    }
}

// Counts are rounded up in whole numbers: 7 children in 3 fixed columns need (7 + 2) / 3 = 3 rows.
// Without a constraint the preferred width aims at a square, so 7 children ask for 3 columns,
// while the minimum is one column.
void GridLayoutGroup::calculateLayoutInput(int axis) {
    const int count = static_cast<int>(rectChildren().size());
    const int k = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns, preferredColumns;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = k;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = (count + k - 1) / k;
        } else {
            minColumns = 1;
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        setLayoutInput(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                       padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
        return;
    }
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = (count + k - 1) / k;
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = k;
    } else {
        float width = rectTransform()->rect().width;
        // One spacing is added because n cells have n - 1 gaps: cells of 100 with spacing 10 fit
        // three times into 320, as 330 / 110. The small extra stops float rounding from losing a
        // column that fits exactly.
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        minRows = (count + cellCountX - 1) / cellCountX;
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    setLayoutInput(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::setLayout(int axis) {
    auto children = rectChildren();
    if (axis == 0) {
        // Sizes first; positions when both axes are known.
        for (RectTransform* child : children) {
            // Anchoring both corners to the parent's top left makes sizeDelta the child's full
            // size, however large the parent is.
            child->setAnchors({0, 1}, {0, 1});
            child->setSizeDelta(cellSize);
        }
        return;
    }
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    Rect r = rectTransform()->rect();
    const int k = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = k;
        if (count > cellCountX) cellCountY = (count + cellCountX - 1) / cellCountX;
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = k;
        if (count > cellCountY) cellCountX = (count + cellCountY - 1) / cellCountY;
    } else {
        cellCountX =
            cellSize.x + spacing.x <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor((r.width - padding.horizontal() + spacing.x + 0.001f) /
                                                       (cellSize.x + spacing.x))));
        cellCountY =
            cellSize.y + spacing.y <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor((r.height - padding.vertical() + spacing.y + 0.001f) /
                                                       (cellSize.y + spacing.y))));
    }
    // Relies on the order of Corner: the remainder tells right from left and the quotient lower
    // from upper, so LowerLeft, value 2, gives 0 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Cut down to the cells in use, so that alignment works on the real block: 2 children
        // where 5 columns fit are aligned as 2 columns.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the index within the used cells: in 3 columns, index 0 goes to 2. The block
        // keeps its place and just the filling order turns round.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        setChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        setChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

} // namespace engine
