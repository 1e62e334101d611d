/*
 * The background loop is started and stopped through the sound controller by loopID(), while
 * countdownToEvent runs a timer that plays randomEvents and then draws its next delay.
 */
#include "fx/audio/CompoundSoundEvent.h"

#include "engine/core/Random.h"
#include "fx/audio/SoundController.h"

bool CompoundSoundEvent::hasBackgroundLoop() const {
    return backgroundLoop && !backgroundLoop->clipList.empty();
}

void CompoundSoundEvent::startBackgroundLoop() const {
    if (!hasBackgroundLoop()) return;
    // The id serves as event key and loop id alike, so stopBackgroundLoop needs no stored state.
    const std::string id = loopID();
    SoundController::playLoopingEvent(id, id, nullptr);
}

void CompoundSoundEvent::stopBackgroundLoop() const {
    SoundController::stopLoopingEvent(loopID());
}

void CompoundSoundEvent::resetCountdown() {
    eventCountdown = engine::Random::range(minimumTimeDelay, maximumTimeDelay);
}

void CompoundSoundEvent::countdownToEvent(float timeDelta) {
    eventCountdown -= timeDelta;
    // With 0.1 left, a delta of 0.25 gives -0.15 and fires once; the 0.15 is dropped when a new
    // delay is drawn.
    if (eventCountdown >= 0.0f) return;
    SoundController::playSoundEvent(randomEvents.get(), nullptr);
    resetCountdown();
}
