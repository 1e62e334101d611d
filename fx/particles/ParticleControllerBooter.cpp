/*
 * Boots the controller in the same frame but calls the completion on the next, accepting an empty
 * one; when no controller is found it logs an error and the completion never runs.
 */
#include "fx/particles/ParticleControllerBooter.h"

#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/particles/ParticleController.h"

void ParticleControllerBooter::bootstrap(Completion completion) {
    ParticleController* controller = ParticleController::instanceIfPresent();
    if (controller == nullptr) {
        TDebug::LogError("[ParticleControllerBooter] Cannot find ParticleController to boot it.");
        return;
    }
    controller->bootstrap();
    AnimationHelper::playOnNextFrame(this, [completion] {
        if (completion) completion();
    });
}
