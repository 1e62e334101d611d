#pragma once
// What a component tells the layout about the size it wants, per axis (0 horizontal,
// 1 vertical). A negative value means "no opinion". Components with a higher priority win;
// among equals the largest value wins. The layout asks for the horizontal sizes (children first),
// sets widths, then asks for vertical sizes, so a height may depend on the width just set.

namespace engine {

class LayoutElementSource {
public:
    virtual ~LayoutElementSource() = default;
    virtual void calculateLayoutInput(int /*axis*/) {}
    virtual float minSize(int /*axis*/) const { return -1; }
    virtual float preferredSize(int /*axis*/) const { return -1; }
    virtual float flexibleSize(int /*axis*/) const { return -1; }
    virtual int layoutPriority() const { return 0; }
    // Graphics take part in layout only when they give sizes (text, pictures).
    virtual bool providesLayout() const { return false; }
};

// Sets the size of its own rectangle or of its children's, per axis, parents before children.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void setLayout(int axis) = 0;
    // Controllers of the own rectangle (fitters) run before those of the children (groups).
    virtual bool controlsSelf() const { return false; }
};

} // namespace engine
