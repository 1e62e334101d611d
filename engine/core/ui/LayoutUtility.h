#pragma once
// The sizes the layout sees for a rectangle: the winning values of its layout sources.

namespace engine {

class RectTransform;

struct LayoutUtility {
    static float minSize(const RectTransform* rect, int axis);
    // Never less than the minimum.
    static float preferredSize(const RectTransform* rect, int axis);
    static float flexibleSize(const RectTransform* rect, int axis);
    // Whether a layout group should leave the object out.
    static bool ignoresLayout(const RectTransform* rect);
};

} // namespace engine
