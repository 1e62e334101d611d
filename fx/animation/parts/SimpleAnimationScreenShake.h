#pragma once
// Asks the camera for a screen shake once per play when the timeline reaches forwardTrigger.

#include "fx/animation/ShakeParams.h"
#include "fx/animation/parts/OncePerPlayAnimation.h"

class SimpleAnimationScreenShake : public OncePerPlayAnimation {
public:
    ShakeParams shakeParams{0.25f, 1.25f};

protected:
    void runAction() override;
};
