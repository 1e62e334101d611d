#pragma once
// The timeline a popup plays as it arrives. The timeline player lives above the UI layer, so the
// popup holds these four steps; IntroAnimation::of binds them to a player (a SimpleAnimator) by
// handle, so a destroyed player is simply skipped.

#include "engine/core/Handle.h"

#include <functional>

struct IntroAnimation {
    using Completion = std::function<void()>;

    std::function<void()> stop;
    std::function<void()> moveToFront;
    std::function<void(Completion)> goForward;
    std::function<void()> goReverse;

    explicit operator bool() const { return static_cast<bool>(goForward); }

    // Any component with stop(), moveToFront(), goForward(completion) and goReverse(completion).
    // A gone player still completes the forward play, so whoever waits for it is not left waiting.
    template <class Player> static IntroAnimation of(Player* player) {
        IntroAnimation intro;
        if (player == nullptr) return intro;
        engine::Handle<Player> h(player);
        intro.stop = [h] {
            if (Player* p = h.get()) p->stop();
        };
        intro.moveToFront = [h] {
            if (Player* p = h.get()) p->moveToFront();
        };
        intro.goForward = [h](Completion done) {
            if (Player* p = h.get())
                p->goForward(std::move(done));
            else if (done)
                done();
        };
        intro.goReverse = [h] {
            if (Player* p = h.get()) p->goReverse(nullptr);
        };
        return intro;
    }
};
