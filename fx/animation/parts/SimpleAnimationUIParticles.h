#pragma once
// Plays a particle event inside a UI raw image when the timeline crosses a moment. A looping
// event's id is kept so the effect is stopped (and the image hidden) at the next restart, at the
// start pose and when the object is switched off.

#include "engine/core/Handle.h"
#include "engine/core/ui/RawImage.h"
#include "fx/animation/parts/CrossingTriggerAnimation.h"

#include <string>

class SimpleAnimationUIParticles : public CrossingTriggerAnimation {
public:
    engine::Handle<engine::RawImage> renderImage;
    std::string forwardTriggerParticleKey;
    std::string reverseTriggerParticleKey;
    bool applicationIsQuitting = false;
    std::string particleID; // empty: no looping effect running

    void reset();
    void setDirection(bool forward) override;
    void moveToFront() override;
    void moveToTime(float time) override;
    void onDisable() override;
    void onApplicationQuit() override { applicationIsQuitting = true; }

protected:
    bool forwardEnabled() const override { return !forwardTriggerParticleKey.empty(); }
    bool reverseEnabled() const override { return !reverseTriggerParticleKey.empty(); }
    void runForward() override { play(forwardTriggerParticleKey); }
    void runReverse() override { play(reverseTriggerParticleKey); }

private:
    void play(const std::string& key);
};
