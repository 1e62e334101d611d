/*
 * Plays on the first pose that finds the curve above the threshold; a pose at or below it re-arms
 * the latch.
 */
#include "fx/animation/parts/SimpleAnimationSoundOnCurve.h"

#include "fx/audio/SoundController.h"

void SimpleAnimationSoundOnCurve::moveToTime(float time) {
    if (quiet) return;
    if (soundTiming.evaluate(time) > threshold) {
        if (hitTheThreshold) return;
        hitTheThreshold = true;
        SoundController::playSoundEvent(soundKey, transform());
    } else {
        hitTheThreshold = false;
    }
}
