/*
 * Passes the inherited soundKey straight to the sound controller on every click.
 */
#include "fx/audio/SoundOnClick.h"

#include "fx/audio/SoundController.h"

void SoundOnClick::onPointerClick(engine::PointerEventData&) {
    SoundController::playSoundEvent(soundKey, nullptr);
}
