#pragma once
// Runs layout now. For each axis (horizontal first): every layout source below the rectangle
// reports its sizes, children before parents; then every layout controller sets sizes, parents
// before children (fitters of an object before its groups). Inactive objects and disabled
// components take no part.

#include <vector>

namespace engine {

class Component;
class RectTransform;

struct LayoutRebuilder {
    static void forceRebuildLayoutImmediate(RectTransform* root);
    // The same pass over just these layout controllers (groups and fitters, in scene order).
    static void rebuildControllers(const std::vector<Component*>& controllers);
};

// The same, under the name the engine's own code uses.
inline void forceLayout(RectTransform* root) {
    LayoutRebuilder::forceRebuildLayoutImmediate(root);
}

} // namespace engine
