#pragma once
// Base of the parts that act when the timeline crosses a moment: forward plays act on the way up
// past forwardTrigger, reverse plays on the way down past reverseTrigger. The first time after
// a direction change is only recorded, so a trigger at the very start of a play never fires.

#include "fx/animation/SimpleAnimation.h"

class CrossingTriggerAnimation : public SimpleAnimation {
public:
    float forwardTrigger = 0.5f;
    float reverseTrigger = 0.5f;
    // Bookkeeping.
    bool firstPass = true;
    bool direction = true;
    float lastTime = -1.0f;

    void setDirection(bool forward) override;
    void moveToTime(float time) override;

protected:
    virtual bool forwardEnabled() const = 0;
    virtual bool reverseEnabled() const = 0;
    virtual void runForward() = 0;
    virtual void runReverse() = 0;
};
