#pragma once
// An ambience: an optional background loop under random one-shots fired at random intervals.
// The sound controller counts it down each frame while it runs.

#include "fx/audio/SoundEvent.h"

#include <memory>
#include <string>

class CompoundSoundEvent {
public:
    std::string eventKey = "compound_event";
    float minimumTimeDelay = 0.5f;
    float maximumTimeDelay = 1.5f;
    std::shared_ptr<SoundEvent> backgroundLoop = std::make_shared<SoundEvent>("BackgroundLoop");
    std::shared_ptr<SoundEvent> randomEvents = std::make_shared<SoundEvent>("RandomSounds");
    float eventCountdown = 0.0f;

    // The key under which the library files the background loop.
    std::string loopID() const { return eventKey + "loop"; }
    bool hasBackgroundLoop() const;
    void startBackgroundLoop() const;
    void stopBackgroundLoop() const;
    void resetCountdown();
    void countdownToEvent(float timeDelta);
};
