#pragma once
// Plays the SimpleAnimator of its own object forward once, before the object's first frame,
// after an optional delay that each object may randomise by a fraction of itself.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class SimpleAnimatorPlayOnLoad : public engine::Component {
public:
    float delayTime = 0.0f;              // seconds
    float delayTimeTweakageRange = 0.0f; // fraction of delayTime, either way

    void start() override;
    void runAnim();
    engine::Routine waitForDelay();
};
