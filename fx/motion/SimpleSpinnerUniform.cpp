/*
 * Chooses each frame between showing the shared angle and turning by its own speed. The shared
 * spinner is looked up anew each time, so one that appears later takes over.
 */
#include "fx/motion/SimpleSpinnerUniform.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/log/TDebug.h"
#include "fx/motion/AxisRotation.h"
#include "fx/motion/GlobalSimpleSpinner.h"
#include "state/store/GameStateController.h"

void SimpleSpinnerUniform::start() {
    myTransform = transform();
    prepareSpin();
}

void SimpleSpinnerUniform::update() {
    if (GameStateController::gameIsPaused) return;
    if (uniformRotation) {
        if (GlobalSimpleSpinner* shared = GlobalSimpleSpinner::instanceIfPresent()) {
            // Sets the world angles outright, which discards the random starting turn from
            // prepareSpin; a random axis still applies.
            transform()->setEulerAngles(axisrotation::eulerForAxisAngle(axis, shared->GetCurrentRotation()));
            return;
        }
        if (!reportedMissingShared_) {
            reportedMissingShared_ = true;
            TDebug::LogWarning("[SimpleSpinnerUniform] No GlobalSimpleSpinner in the scene; " + name() +
                                   " spins on its own.",
                               this);
        }
    }
    spinBy(speed * engine::Time::deltaTime() * GameStateController::gameSpeed);
}
