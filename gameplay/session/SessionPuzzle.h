#pragma once
// What the session driver needs of a tap puzzle layout. The puzzle reports its hits (kHitTarget,
// a bool: critical) and misses (kMissedTarget) on the bus; the driver starts, continues and
// arms it. Showing or hiding a puzzle is its object's active flag.
#include "engine/core/Component.h"

class SessionPuzzle : public engine::Component {
public:
    // Scene data: may be picked while the gameplay tutorial shows.
    bool includeAsOptionForTutorial = false;

    virtual void Bootstrap() {}
    // A fresh stage: the paddle waits for its first tap.
    virtual void StartGameplay(bool failOnMiss, bool resetEffects) = 0;
    // The same stage again after a shielded miss or a continue; potion effects are kept.
    virtual void Continue() = 0;
    virtual void ApplyShieldSpecial() {}
    virtual void ApplyStrengthSpecial() {}
    virtual void ApplyIceSpecial() {}
    // Frozen while a potion's animation plays.
    virtual void setPaused(bool paused) { (void)paused; }
    virtual void hidePaddleShield() {}
    virtual void GhostTap() {}
    virtual bool isIcy() const { return false; }
};
