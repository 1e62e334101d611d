#pragma once
// A part that shows nothing: at every play it gives the animator of its own object a fresh speed
// for that direction, base +/- tweak range, so a crowd of identical timelines drifts apart.

#include "fx/animation/SimpleAnimation.h"

class SimpleAnimatorRandomSpeed : public SimpleAnimation {
public:
    float baseForwardSpeed = 1.0f;
    float forwardTweakRange = 0.2f;
    float baseReverseSpeed = 1.0f;
    float reverseTweakRange = 0.2f;

    void setDirection(bool forward) override;
};
