/*
 * A press flips the setting in SoundController, then redraws from the controller's answer, so no
 * copy is kept here.
 */
#include "fx/audio/MusicButton.h"

#include "fx/audio/SoundController.h"
#include "fx/audio/SwitchDisplay.h"

void MusicButton::buttonWasPressed() {
    SoundController::toggleMusic();
    updateDisplay();
}

void MusicButton::updateDisplay() {
    showSwitchState(SoundController::isMusicOn(), musicIsOn, musicIsOff);
}
