#pragma once
// The game's one timeline player. It owns the clock of a timeline of `duration` seconds, plays
// it forward or in reverse through its time curve, and hands the warped time to every part
// (SimpleAnimation) on its own object and on the objects of `childAnimations`.
//
// Each frame of a play: show the pose for the time before this frame's advance, then advance by
// the scaled frame time times the speed of the direction; past the end (strictly) a looping play
// wraps, any other shows its final pose, stops and calls its one-shot completion.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "fx/animation/SimpleAnimation.h"

#include <functional>
#include <vector>

class SimpleAnimator : public engine::Component {
public:
    using Completion = std::function<void()>;

    float theTime = 0.0f; // seconds since the last restart, before the curve and the direction
    float forwardSpeed = 1.0f;
    float reverseSpeed = 1.0f;
    bool loops = false; // a looping play never ends and never completes
    float duration = 2.0f;
    bool animationShouldPlay = false;
    bool forward = true;
    engine::AnimationCurve timeCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Collected once in play mode and kept; parts destroyed later are skipped.
    std::vector<engine::Handle<SimpleAnimation>> animations;
    std::vector<engine::Handle<engine::GameObject>> childAnimations;
    Completion animationComplete;

    // Jump to the start pose and play forward from 0.
    void goForward(Completion completion = nullptr);
    // Jump to the end pose and play backwards.
    void goReverse(Completion completion = nullptr);
    void go(bool forward);
    // Time 0, playing, in the given direction; replaces any stored completion (also by none).
    // Changes no pose.
    void restartAnimation(bool playForward, Completion completion);
    // restartAnimation after `delay` scaled seconds; stop() does not cancel it.
    void restartAfterDelay(float delay, bool playForward, Completion completion);
    void setDirection(bool playForward);
    void moveToFront();
    void moveToEnd();
    void moveToTime(float time);
    // Halts the clock; the pose stays and the stored completion is kept, uncalled.
    void stop();
    bool animationIsPlaying() const { return animationShouldPlay; }
    void notifyComplete();
    void collectAnimations();

    void update() override;

private:
    void collectIfNeeded();
    // The poses, without collecting parts first.
    void showFront();
    void showTime(float time);
    // A snapshot, so parts may change the animator while they run.
    std::vector<SimpleAnimation*> liveParts() const;
};
