#pragma once
// Plays a particle system of the scene (with its children) when the timeline crosses a moment;
// an unset system switches that direction off.

#include "engine/core/Handle.h"
#include "engine/core/render/ParticleSystem.h"
#include "fx/animation/parts/CrossingTriggerAnimation.h"

class SimpleAnimationObjectParticles : public CrossingTriggerAnimation {
public:
    engine::Handle<engine::ParticleSystem> forwardTriggerParticleEffect;
    engine::Handle<engine::ParticleSystem> reverseTriggerParticleEffect;

protected:
    bool forwardEnabled() const override { return static_cast<bool>(forwardTriggerParticleEffect); }
    bool reverseEnabled() const override { return static_cast<bool>(reverseTriggerParticleEffect); }
    void runForward() override {
        if (auto* ps = forwardTriggerParticleEffect.get()) ps->play(true);
    }
    void runReverse() override {
        if (auto* ps = reverseTriggerParticleEffect.get()) ps->play(true);
    }
};
