/*
 * Boots the scene's SoundController in the same call and only then hands over the completion, so
 * whoever waits on it finds the pool built.
 */
#include "fx/audio/SoundBooter.h"

#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/audio/SoundController.h"

void SoundBooter::bootstrap(Completion completion) {
    SoundController* controller = SoundController::instance();
    if (controller == nullptr) {
        TDebug::LogError("[SoundBooter] Cannot find SoundController to boot it.");
        return;
    }
    controller->bootstrap();
    AnimationHelper::playOnNextFrame(this, std::move(completion));
}
