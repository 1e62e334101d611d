#pragma once
// A part of a timeline: turns the animator's time (seconds, already warped by its time curve)
// into one effect. Parts sit on the animator's object or on one of its listed child objects and
// are driven only by their SimpleAnimator.

#include "engine/core/Component.h"

class SimpleAnimation : public engine::Component {
public:
    // Told at every restart, before the play's first frame, which way the play runs.
    virtual void setDirection(bool /*forward*/) {}
    // The start pose, without the time curve.
    virtual void moveToFront() { moveToTime(0.0f); }
    // The pose at `time` seconds (0 is the front, the animator's duration the end).
    virtual void moveToTime(float /*time*/) {}
};
