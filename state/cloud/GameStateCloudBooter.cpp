/*
 * Starts the cloud through the GameStateController on the same object when the tuning value allows
 * it and the shared front still needs its boot; otherwise it completes at once.
 */
#include "state/cloud/GameStateCloudBooter.h"

#include "engine/core/GameObject.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "state/cloud/PlatformSpecificCloudSave.h"
#include "state/config/StateTuningKeys.h"
#include "state/store/GameStateController.h"

void GameStateCloudBooter::bootstrap(Completion completion) {
    auto* controller = gameObject()->getComponent<GameStateController>();
    if (controller == nullptr || controller->store() == nullptr) {
        TDebug::LogError("[GameStateCloudBooter] No booted GameStateController beside this step; the cloud "
                         "stays off.");
    } else if (EnvironmentController::boolForKey(kEnablePlatformCloudKey) &&
               PlatformSpecificCloudSave::needsBoot()) {
        // completion moves on to the controller, so the return keeps the call below from using it
        // again.
        controller->bootCloud(std::move(completion));
        return;
    }
    if (completion) completion();
}
