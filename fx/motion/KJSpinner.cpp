/*
 * Draws the start-up variation once, then turns by speed times frame time.
 */
#include "fx/motion/KJSpinner.h"

#include "engine/core/Time.h"
#include "state/store/GameStateController.h"

void KJSpinner::start() {
    prepareSpin();
}

void KJSpinner::update() {
    if (GameStateController::gameIsPaused) return;
    spinBy(speed * engine::Time::deltaTime());
}
