/*
 * Answers size queries by asking the components on one object and letting the highest layout
 * priority win. The three size methods differ only in the getter they pass to property(), which
 * does the selection.
 */
#include "engine/core/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

// A negative value means the source has no opinion, and it leaves the best priority untouched.
// Among equal priorities the largest value wins. With priority 0 giving 30 and 50 and priority 1
// giving -1, the result is 50; if priority 1 gave 20 instead, the result would be 20.
template <class Get> float property(const RectTransform* rect, float fallback, Get get) {
    if (rect == nullptr || rect->gameObject() == nullptr) return fallback;
    float value = fallback;
    int best = INT_MIN;
    for (auto& c : rect->gameObject()->components()) {
        auto* src = c->asLayoutSource();
        if (src == nullptr || !c->isActiveAndEnabled() || !src->providesLayout()) continue;
        int priority = src->layoutPriority();
        if (priority < best) continue;
        float v = get(*src);
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

} // namespace

float LayoutUtility::minSize(const RectTransform* rect, int axis) {
    return property(rect, 0, [axis](LayoutElementSource& s) { return s.minSize(axis); });
}

float LayoutUtility::preferredSize(const RectTransform* rect, int axis) {
    // The two values may come from different components, so a preferred size below the minimum is
    // raised to it.
    return std::max(minSize(rect, axis),
                    property(rect, 0, [axis](LayoutElementSource& s) { return s.preferredSize(axis); }));
}

float LayoutUtility::flexibleSize(const RectTransform* rect, int axis) {
    return property(rect, 0, [axis](LayoutElementSource& s) { return s.flexibleSize(axis); });
}

bool LayoutUtility::ignoresLayout(const RectTransform* rect) {
    if (rect == nullptr || rect->gameObject() == nullptr) return true;
    bool ignores = false;
    rect->gameObject()->forEachOfKind<LayoutElement>(ComponentKind::LayoutElement, [&](LayoutElement* e) {
        if (e->isActiveAndEnabled() && e->ignoreLayout) ignores = true;
    });
    return ignores;
}

} // namespace engine
