/*
 * Combines the settings of the canvas groups on an object and above it by walking up the parents.
 * The three queries share that walk and differ only in what their visitor gathers and when it
 * stops.
 */
#include "engine/core/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <class F> void walk(const GameObject* o, F&& visit) {
    for (; o != nullptr; o = o->parent()) {
        for (auto& c : o->components()) {
            if (c->kind() != ComponentKind::CanvasGroup || c->isDestroyPending()) continue;
            auto* g = static_cast<CanvasGroup*>(c.get());
            if (!g->isActiveAndEnabled()) continue;
            // The visitor returns false to end the walk once its answer is settled.
            if (!visit(*g)) return;
            // Checked after the visit, so the group that ignores its parents still counts itself.
            if (g->ignoreParentGroups) return;
        }
    }
}

} // namespace

// Two groups at 0.5 give 0.25, and no groups give 1.
float CanvasGroup::alphaFor(const GameObject* object) {
    float a = 1;
    walk(object, [&](CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::interactableFor(const GameObject* object) {
    bool ok = true;
    walk(object, [&](CanvasGroup& g) {
        if (!g.interactable) ok = false;
        return ok;
    });
    return ok;
}

bool CanvasGroup::blocksRaycastsFor(const GameObject* object) {
    bool ok = true;
    walk(object, [&](CanvasGroup& g) {
        if (!g.blocksRaycasts) ok = false;
        return ok;
    });
    return ok;
}

} // namespace engine
