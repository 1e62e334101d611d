#pragma once
// Overrides the sizes the layout sees for its object (a negative value leaves a size alone), or
// takes the object out of its parent's layout group entirely.

#include "engine/core/Component.h"
#include "engine/core/ui/LayoutElementSource.h"

namespace engine {

class LayoutElement : public Component, public LayoutElementSource {
public:
    LayoutElement() { setKind(ComponentKind::LayoutElement); }
    LayoutElementSource* asLayoutSource() override { return this; }
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int priority = 1;

    float minSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float flexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return priority; }
    bool providesLayout() const override { return true; }
};

} // namespace engine
