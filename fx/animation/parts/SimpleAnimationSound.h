#pragma once
// Plays a sound event once per play when the timeline reaches forwardTrigger. A looping sound
// uses its key as its loop id, so whoever stops it needs only the key.

#include "fx/animation/parts/OncePerPlayAnimation.h"

#include <string>

class SimpleAnimationSound : public OncePerPlayAnimation {
public:
    std::string soundKey;
    bool loopingSound = false;

protected:
    void runAction() override;
};
