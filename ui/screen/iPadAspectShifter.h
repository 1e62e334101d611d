#pragma once
// On narrow (phone-shaped) screens, gives the panel on its object a higher resting position just
// before it moves in. Wider screens keep the position the scene gave it.

#include "engine/core/Component.h"

class iPadAspectShifter : public engine::Component {
public:
    float yOffset = 200;

    iPadAspectShifter();
    // Without a panel mover on the object there is nothing to move.
    void panelWillMoveIn();
};
