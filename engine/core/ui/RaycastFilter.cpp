/*
 * Walks from the hit object up through its parents and stops at the first filter that rejects the
 * point.
 */
#include "engine/core/ui/RaycastFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Canvas.h"

namespace engine {

bool RaycastFilter::passes(const GameObject* object, Vector2 screenPoint, const Camera* eventCamera) {
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        bool reachedCanvas = false;
        for (const auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (dynamic_cast<const Canvas*>(c.get()) != nullptr) reachedCanvas = true;
            if (const auto* filter = dynamic_cast<const RaycastFilter*>(c.get()))
                if (!filter->isRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        // The break waits until all components of the canvas object are checked, so filters beside
        // the canvas count whatever their order.
        if (reachedCanvas) break;
    }
    return true;
}

} // namespace engine
