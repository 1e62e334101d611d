#pragma once
// Plays a pooled particle event at a source transform when the timeline crosses a moment; an
// empty key switches that direction off.

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "fx/animation/parts/CrossingTriggerAnimation.h"

#include <string>

class SimpleAnimationPoolableParticles : public CrossingTriggerAnimation {
public:
    engine::Handle<engine::Transform> particleSource;
    std::string forwardTriggerParticleKey;
    std::string reverseTriggerParticleKey;

    void moveToTime(float time) override;

protected:
    bool forwardEnabled() const override { return !forwardTriggerParticleKey.empty(); }
    bool reverseEnabled() const override { return !reverseTriggerParticleKey.empty(); }
    void runForward() override { play(forwardTriggerParticleKey); }
    void runReverse() override { play(reverseTriggerParticleKey); }

private:
    void play(const std::string& key);
};
