/*
 * Binds the name "playSound" to a method that plays soundKey without a location.
 */
#include "fx/audio/SoundEventPlayer.h"

#include "fx/audio/SoundController.h"

SoundEventPlayer::SoundEventPlayer() {
    handle("playSound", &SoundEventPlayer::playSound);
}

void SoundEventPlayer::playSound() {
    SoundController::playSoundEvent(soundKey, nullptr);
}
