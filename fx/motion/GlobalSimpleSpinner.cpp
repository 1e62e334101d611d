/*
 * Adds each frame's turn, scaled by the game speed, to one running angle that is not wrapped and
 * stands still during a pause.
 */
#include "fx/motion/GlobalSimpleSpinner.h"

#include "engine/core/Time.h"
#include "fx/motion/AxisRotation.h"
#include "state/store/GameStateController.h"

void GlobalSimpleSpinner::start() {
    if (randomSpeed) speed = axisrotation::varied(speed, 0.1f);
}

void GlobalSimpleSpinner::lateUpdate() {
    if (GameStateController::gameIsPaused) return;
    rotationValue += speed * engine::Time::deltaTime() * GameStateController::gameSpeed;
}
