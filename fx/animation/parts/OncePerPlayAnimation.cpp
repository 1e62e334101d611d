#include "fx/animation/parts/OncePerPlayAnimation.h"

#include "engine/core/Application.h"
#include "engine/core/Handle.h"

void OncePerPlayAnimation::moveToFront() {
    hasPlayed = false;
    moveToTime(0.0f);
}

void OncePerPlayAnimation::moveToTime(float time) {
    if (!engine::Application::isPlaying()) return;
    if (!hasPlayed && lastTime < forwardTrigger && forwardTrigger <= time) {
        hasPlayed = true; // set first, so an action that moves the timeline cannot fire it twice
        engine::Handle<OncePerPlayAnimation> self(this);
        runAction();
        if (!self) return;
    }
    lastTime = time;
}
