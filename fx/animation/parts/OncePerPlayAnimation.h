#pragma once
// Base of the parts that act once per play: the first upward crossing of forwardTrigger after
// moveToFront() fires, whichever way the play runs; a jump to the end counts as a crossing.
// Nothing fires while the scene is only being edited.

#include "fx/animation/SimpleAnimation.h"

class OncePerPlayAnimation : public SimpleAnimation {
public:
    float forwardTrigger = 0.5f;
    // Bookkeeping.
    bool hasPlayed = false;
    float lastTime = 0.0f;

    void moveToFront() override;
    void moveToTime(float time) override;

protected:
    virtual void runAction() = 0;
};
