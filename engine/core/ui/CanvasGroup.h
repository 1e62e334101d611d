#pragma once
// Fades, disables and hides from touches a whole subtree: alpha multiplies the alpha of every
// graphic below, interactable=false makes every selectable below non-interactable, and
// blocksRaycasts=false lets touches pass through. ignoreParentGroups stops the groups above from
// reaching further down.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    CanvasGroup() { setKind(ComponentKind::CanvasGroup); }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined state of the groups on the object and above it.
    static float alphaFor(const GameObject* object);
    static bool interactableFor(const GameObject* object);
    static bool blocksRaycastsFor(const GameObject* object);
};

} // namespace engine
