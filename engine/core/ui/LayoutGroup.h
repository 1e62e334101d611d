/*
 * Measures and then arranges children along a row, a column or a grid. calculateLayoutInput fills
 * per-axis totals, which the size getters report to the parent's layout, and setLayout later
 * places the children in the rect the group was given. The row and column classes differ just in
 * the flag they pass to their shared base.
 */
#pragma once
// Layout groups arrange their active children (those not ignoring layout) inside their own
// rectangle less the padding. As layout sources they report the space their children need.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/core/ui/LayoutElementSource.h"
#include "engine/core/ui/TextAnchor.h"

#include <vector>

namespace engine {

class RectTransform;

// Brace initialisation follows the order left, right, top, bottom, so {5, 10} pads the left by 5
// and the right by 10.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public LayoutElementSource, public LayoutController {
public:
    LayoutGroup() { joinRegistry(ListId::LayoutController); }
    LayoutElementSource* asLayoutSource() override { return this; }
    LayoutController* asLayoutController() override { return this; }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The getters return what the last calculateLayoutInput stored, and zeros before the first
    // one.
    float minSize(int axis) const override { return totalMin_[axis]; }
    float preferredSize(int axis) const override { return totalPreferred_[axis]; }
    float flexibleSize(int axis) const override { return totalFlexible_[axis]; }
    bool providesLayout() const override { return true; }

protected:
    RectTransform* rectTransform() const;
    std::vector<RectTransform*> rectChildren() const;
    void setLayoutInput(float min, float preferred, float flexible, int axis);
    // Offset from the leading edge (left, or top) that aligns content of this size.
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    static void setChildAlongAxis(RectTransform* child, int axis, float pos);
    static void setChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    // Indexed by axis, 0 horizontal and 1 vertical, with padding included in the minimum and
    // preferred totals.
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Gives children a flexible share of at least 1, so their cells take up spare room even if
    // they ask for none.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // When off, children keep their own size on that axis and the group just positions them.
    bool childControlWidth = true;
    bool childControlHeight = true;

protected:
    void calcAlongAxis(int axis, bool isVertical);
    void setChildrenAlongAxis(int axis, bool isVertical);

private:
    void childSizes(RectTransform* child, int axis, bool control, bool expand, float& min, float& preferred,
                    float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInput(int axis) override { calcAlongAxis(axis, false); }
    void setLayout(int axis) override { setChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInput(int axis) override { calcAlongAxis(axis, true); }
    void setLayout(int axis) override { setChildrenAlongAxis(axis, true); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    // The order matters: setLayout derives side and row from the numeric value.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    // Horizontal fills a row before starting the next; Vertical fills a column first.
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows, depending on the constraint; Flexible ignores it, and values below 1 count
    // as 1.
    int constraintCount = 2;

    void calculateLayoutInput(int axis) override;
    void setLayout(int axis) override;
};

} // namespace engine
