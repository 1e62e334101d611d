/*
 * Runs a layout pass over either a whole object tree or a ready list of controllers. Both routes
 * finish the horizontal axis before starting the vertical one, so heights can be worked out from
 * widths already set. Within an axis, walking the list backwards gathers sizes from the leaves up,
 * and walking it forwards hands out space from the top down. Both directions rely on parents
 * standing before their children in the list.
 */
#include "engine/core/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/LayoutElementSource.h"
#include "engine/core/ui/RectTransform.h"

#include <vector>

namespace engine {
namespace {

// Stopping at an inactive object drops its whole subtree. Checking activeSelf is enough here,
// because the caller has already checked that the root is active in the hierarchy.
void collect(GameObject* o, std::vector<GameObject*>& preOrder) {
    if (!o->activeSelf()) return;
    preOrder.push_back(o);
    for (size_t i = 0; i < o->childCount(); ++i)
        collect(o->child(i), preOrder);
}

} // namespace

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform* root) {
    if (root == nullptr || root->gameObject() == nullptr || !root->gameObject()->activeInHierarchy()) return;
    std::vector<GameObject*> objects;
    collect(root->gameObject(), objects);
    for (int axis = 0; axis < 2; ++axis) {
        // Reverse pre-order visits every child before its parent.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            for (auto& c : (*it)->components())
                if (auto* src = c->asLayoutSource(); src && c->isActiveAndEnabled())
                    src->calculateLayoutInput(axis);
        for (GameObject* o : objects) {
            // Pass 0 runs the controllers that size their own object, pass 1 those that do not, so
            // a group divides a rectangle its fitter has already settled.
            for (int pass = 0; pass < 2; ++pass)
                for (auto& c : o->components())
                    if (auto* ctl = c->asLayoutController();
                        ctl && c->isActiveAndEnabled() && ctl->controlsSelf() == (pass == 0))
                        ctl->setLayout(axis);
        }
    }
}

void LayoutRebuilder::rebuildControllers(const std::vector<Component*>& controllers) {
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = controllers.rbegin(); it != controllers.rend(); ++it)
            if (auto* src = (*it)->asLayoutSource()) src->calculateLayoutInput(axis);
        // Objects in order; on each, the controllers of the object itself (fitters) first.
        for (size_t i = 0; i < controllers.size();) {
            // Entries of one object must be adjacent, as a run ends where the object changes:
            // fitter A, group A, group B gives the runs 0 to 2 and 2 to 3.
            size_t end = i;
            while (end < controllers.size() && controllers[end]->gameObject() == controllers[i]->gameObject())
                ++end;
            for (int pass = 0; pass < 2; ++pass)
                for (size_t k = i; k < end; ++k)
                    if (auto* ctl = controllers[k]->asLayoutController();
                        ctl && controllers[k]->isActiveAndEnabled() && ctl->controlsSelf() == (pass == 0))
                        ctl->setLayout(axis);
            i = end;
        }
    }
}

} // namespace engine
