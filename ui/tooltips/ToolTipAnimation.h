#pragma once
// A bubble layout is played by the effects toolkit's timeline animator, which sits above the UI.
// The bubble therefore keeps each layout's animator as a plain component and plays it through
// these calls, which game/ installs at boot:
//     ToolTipAnimation::install(ToolTipAnimation::driverFor<SimpleAnimator>());
// Until then, and for a layout without an animator (or one of another kind), a play completes at
// once, so a bubble still appears, stays its time and goes.

#include "engine/core/Component.h"

#include <functional>

class ToolTipAnimation {
public:
    using Completion = std::function<void()>;

    struct Driver {
        // Jump to the start pose and play forward.
        std::function<void(engine::Component* animator, Completion completion)> playForward;
        // Jump to the end pose and play backwards.
        std::function<void(engine::Component* animator, Completion completion)> playReverse;
        // Stop and show the start pose; a stored completion is dropped uncalled.
        std::function<void(engine::Component* animator)> jumpToStart;
    };

    static void install(Driver driver);
    static void reset();

    // A driver throwing is logged and treated like a missing one.
    static void playForward(engine::Component* animator, Completion completion);
    static void playReverse(engine::Component* animator, Completion completion);
    static void jumpToStart(engine::Component* animator);

    // A driver for any animator with goForward(completion), goReverse(completion), stop() and
    // moveToFront(); components of other kinds complete at once.
    template <class Animator> static Driver driverFor() {
        Driver d;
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
