/*
 * Finds the scene's economy controller, boots it and reports completion one frame later.
 */
#include "progression/boot/EconomyBooter.h"

#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "progression/economy/EconomyController.h"

void EconomyBooter::bootstrap(Completion completion) {
    EconomyController* economy = EconomyController::instanceIfPresent();
    if (economy == nullptr) {
        TDebug::LogError("[EconomyBooter] Cannot find EconomyController to boot it.");
        return;
    }
    // Registers the item commands within this call, before the completion is even scheduled.
    economy->bootstrap();
    AnimationHelper::playOnNextFrame(this, std::move(completion));
}
