/*
 * Plays a timeline by posing a set of SimpleAnimation parts each frame. The go functions set the
 * starting pose, then restartAnimation resets the clock and stores the completion; update draws
 * the current time, advances it and either wraps or finishes. Parts are held as handles and
 * resolved through liveParts for each pass, so destroyed ones drop out.
 */
#include "fx/animation/SimpleAnimator.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "foundation/timing/AnimationHelper.h"

#include <algorithm>

using engine::GameObject;
using engine::Handle;

void SimpleAnimator::goForward(Completion completion) {
    moveToFront();
    restartAnimation(true, std::move(completion));
}

void SimpleAnimator::goReverse(Completion completion) {
    moveToTime(duration);
    restartAnimation(false, std::move(completion));
}

void SimpleAnimator::go(bool playForward) {
    if (playForward)
        goForward(nullptr);
    else
        goReverse(nullptr);
}

// Sets no pose itself; goForward and goReverse do that first. The completion of an interrupted
// play is replaced without being called.
void SimpleAnimator::restartAnimation(bool playForward, Completion completion) {
    collectIfNeeded();
    animationComplete = std::move(completion);
    theTime = 0.0f;
    animationShouldPlay = true;
    setDirection(playForward);
}

void SimpleAnimator::restartAfterDelay(float delay, bool playForward, Completion completion) {
    // The routine lives on this animator, so it cannot outlive it.
    AnimationHelper::playAfterDelay(this, delay,
                                    [this, playForward, completion = std::move(completion)]() mutable {
                                        restartAnimation(playForward, std::move(completion));
                                    });
}

void SimpleAnimator::setDirection(bool playForward) {
    forward = playForward;
    for (SimpleAnimation* part : liveParts())
        part->setDirection(forward);
}

void SimpleAnimator::moveToFront() {
    collectIfNeeded();
    showFront();
}

void SimpleAnimator::showFront() {
    for (SimpleAnimation* part : liveParts())
        part->moveToFront();
}

void SimpleAnimator::moveToEnd() {
    moveToTime(duration);
}

void SimpleAnimator::moveToTime(float time) {
    collectIfNeeded();
    showTime(time);
}

// The curve works on the 0 to 1 range: with a duration of 2, time 0.5 is looked up at 0.25, and a
// curve value of 0.1 sends the parts to 0.2 s.
void SimpleAnimator::showTime(float time) {
    // A timeline without length is all end.
    float normalised = duration > 0.0f ? time / duration : 1.0f;
    float warped = timeCurve.evaluate(normalised) * std::max(duration, 0.0f);
    for (SimpleAnimation* part : liveParts())
        part->moveToTime(warped);
}

// The stored completion is neither called nor cleared; the next restart replaces it.
void SimpleAnimator::stop() {
    animationShouldPlay = false;
}

void SimpleAnimator::notifyComplete() {
    if (!animationComplete) return;
    // Taken out before the call: a completion that starts a new play ("intro, then the next
    // step") stores that play's completion, which must stay.
    Completion call = std::move(animationComplete);
    animationComplete = nullptr;
    call();
}

void SimpleAnimator::collectAnimations() {
    animations.clear();
    for (SimpleAnimation* part : getComponents<SimpleAnimation>())
        animations.emplace_back(part);
    for (const Handle<GameObject>& child : childAnimations)
        if (GameObject* go = child.get())
            for (SimpleAnimation* part : go->getComponents<SimpleAnimation>())
                animations.emplace_back(part);
}

// While the application plays, the list is gathered once and kept unless it is empty. Outside play
// it is gathered on each call, so changes to the objects are picked up.
void SimpleAnimator::collectIfNeeded() {
    if (!engine::Application::isPlaying() || animations.empty()) collectAnimations();
}

std::vector<SimpleAnimation*> SimpleAnimator::liveParts() const {
    std::vector<SimpleAnimation*> parts;
    parts.reserve(animations.size());
    for (const Handle<SimpleAnimation>& h : animations)
        if (SimpleAnimation* part = h.get()) parts.push_back(part);
    return parts;
}

void SimpleAnimator::update() {
    if (!animationShouldPlay) return;
    Handle<SimpleAnimator> self(this);

    // A frame uses the parts as collected; only the public operations collect.
    if (forward)
        showTime(theTime);
    else
        showTime(duration - theTime);
    if (!self) return; // a part destroyed the animator outright

    theTime += engine::Time::deltaTime() * (forward ? forwardSpeed : reverseSpeed);
    if (theTime <= duration) return;
    if (loops) {
        // Keeps the overshoot so that the loop holds its rhythm: 2.1 with a duration of 2
        // continues at 0.1.
        theTime -= duration;
        return;
    }
    // The step that passed the end has not been drawn yet, so the exact final pose is shown before
    // finishing.
    if (forward)
        showTime(duration);
    else
        showFront();
    if (!self) return;
    // Cleared before the callback, because a completion that starts a new play sets the flag
    // again.
    animationShouldPlay = false;
    notifyComplete();
}
