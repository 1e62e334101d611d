#pragma once
// A bubble layout is played by the effects toolkit's timeline animator, which sits above the UI.
// The bubble therefore keeps each layout's animator as a plain component and plays it through
// these calls, which game/ installs at boot:
//     ToolTipAnimationHooks::current() = ToolTipAnimation::driverFor<SimpleAnimator>();
// Until then, and for a layout without an animator (or one of another kind), a play completes at
// once, so a bubble still appears, stays its time and goes.

#include "engine/core/Component.h"
#include "foundation/hooks/Hook.h"

#include <functional>

struct ToolTipAnimationHooks {
    using Completion = std::function<void()>;

    // Jump to the start pose and play forward.
    Hook<void(engine::Component* animator, Completion completion)> playForward{
        "ToolTipAnimationHooks.playForward"};
    // Jump to the end pose and play backwards.
    Hook<void(engine::Component* animator, Completion completion)> playReverse{
        "ToolTipAnimationHooks.playReverse"};
    // Stop and show the start pose; a stored completion is dropped uncalled.
    Hook<void(engine::Component* animator)> jumpToStart{"ToolTipAnimationHooks.jumpToStart"};

    static ToolTipAnimationHooks& current();
};

class ToolTipAnimation {
public:
    using Completion = ToolTipAnimationHooks::Completion;

    // A driver throwing is logged and treated like a missing one.
    static void playForward(engine::Component* animator, Completion completion);
    static void playReverse(engine::Component* animator, Completion completion);
    static void jumpToStart(engine::Component* animator);

    // The calls for any animator with goForward(completion), goReverse(completion), stop() and
    // moveToFront(); components of other kinds complete at once.
    template <class Animator> static ToolTipAnimationHooks driverFor() {
        ToolTipAnimationHooks d;
        d.playForward = [](engine::Component* c, Completion done) {
            if (auto* a = dynamic_cast<Animator*>(c))
                a->goForward(std::move(done));
            else if (done)
                done();
        };
        d.playReverse = [](engine::Component* c, Completion done) {
            if (auto* a = dynamic_cast<Animator*>(c))
                a->goReverse(std::move(done));
            else if (done)
                done();
        };
        d.jumpToStart = [](engine::Component* c) {
            if (auto* a = dynamic_cast<Animator*>(c)) {
                a->stop();
                a->moveToFront();
            }
        };
        return d;
    }
};
