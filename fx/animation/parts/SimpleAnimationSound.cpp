/*
 * Chooses between the sound controller's looping and one-shot calls when the inherited trigger
 * runs the action.
 */
#include "fx/animation/parts/SimpleAnimationSound.h"

#include "fx/audio/SoundController.h"

void SimpleAnimationSound::runAction() {
    if (loopingSound)
        SoundController::playLoopingEvent(soundKey, soundKey, nullptr);
    else
        SoundController::playSoundEvent(soundKey, nullptr);
}
