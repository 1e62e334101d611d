/*
 * Turns by speed, frame time and game speed multiplied: -10 over 0.05 seconds at game speed 2 is
 * -1 degree.
 */
#include "fx/motion/SimpleSpinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "state/store/GameStateController.h"

void SimpleSpinner::start() {
    myTransform = transform();
    prepareSpin();
}

void SimpleSpinner::update() {
    if (GameStateController::gameIsPaused) return;
    spinBy(speed * engine::Time::deltaTime() * GameStateController::gameSpeed);
}
