#pragma once
// Fires the scene's listeners when the timeline crosses a moment, forward and/or in reverse.

#include "engine/core/EditorEvent.h"
#include "fx/animation/parts/CrossingTriggerAnimation.h"

class SimpleAnimationTrigger : public CrossingTriggerAnimation {
public:
    bool triggerForward = true;
    engine::EditorEvent forwardTriggerEvent;
    bool triggerReverse = false;
    engine::EditorEvent reverseTriggerEvent;

    // The start pose has nothing to show, and must not count as a time seen.
    void moveToFront() override {}

protected:
    bool forwardEnabled() const override { return triggerForward; }
    bool reverseEnabled() const override { return triggerReverse; }
    void runForward() override { forwardTriggerEvent.invoke(); }
    void runReverse() override { reverseTriggerEvent.invoke(); }
};
