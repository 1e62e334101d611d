/*
 * Flips the shared switch first, then redraws from the controller's state rather than from a local
 * copy.
 */
#include "fx/audio/SoundButton.h"

#include "fx/audio/SoundController.h"
#include "fx/audio/SwitchDisplay.h"

void SoundButton::buttonWasPressed() {
    SoundController::toggleSound();
    updateDisplay();
}

void SoundButton::updateDisplay() {
    showSwitchState(SoundController::isSoundOn(), soundIsOn, soundIsOff);
}
