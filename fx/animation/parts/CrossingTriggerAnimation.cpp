#include "fx/animation/parts/CrossingTriggerAnimation.h"

#include "engine/core/Handle.h"

void CrossingTriggerAnimation::setDirection(bool forward) {
    lastTime = -1.0f;
    direction = forward;
    firstPass = true;
}

void CrossingTriggerAnimation::moveToTime(float time) {
    const float last = lastTime;
    const bool first = firstPass;
    // Recorded before any action runs: an action that moves this timeline (a listener that plays
    // it backwards, say) calls back in here, and must not see the same crossing again and again.
    // An action that restarts the timeline leaves the fresh state of the restart in place.
    firstPass = false;
    lastTime = time;
    if (first) return;
    engine::Handle<CrossingTriggerAnimation> self(this);
    if (direction && forwardEnabled() && last < forwardTrigger && forwardTrigger <= time) runForward();
    if (!self) return; // the action destroyed this part
    // Read again: the forward action may have turned the animator round.
    if (!direction && reverseEnabled() && time <= reverseTrigger && reverseTrigger < last) runReverse();
}
