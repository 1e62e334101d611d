#pragma once
// Shows an amount from 0 to 1 by sliding the object along local x: from startX by the distance
// between startX and endX, always towards larger x.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class SVGFillImage : public engine::Component {
public:
    float startX = 0;
    float endX = 0;
    float fillAmount = 0.5f;
    bool updateGizmo = false;
    engine::Vector3 pos{0, 0, 0};

    void updateDisplay(float fillValue);
    // Scene-editing tools call this when they draw their overlays: a preview of the amount while
    // editing, never while playing.
    void onDrawGizmos() override;
};
