/*
 * Boots the achievement controller in two passes, keeping a handle to it from the first for use in
 * the second.
 */
#include "progression/boot/AchievementControllerBooter.h"

#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "progression/achievements/AchievementController.h"

void AchievementControllerBooter::bootstrap(Completion completion) {
    AchievementController* achievements = AchievementController::instanceIfPresent();
    if (achievements == nullptr) {
        TDebug::LogError("[AchievementControllerBooter] Cannot find AchievementController to boot it.");
        return;
    }
    controller = achievements;
    needsCompletion = true;
    achievements->bootstrap();
    AnimationHelper::playOnNextFrame(this, std::move(completion));
}

void AchievementControllerBooter::bootstrapDidComplete(Completion completion) {
    // Only scheduled here: the completion runs on the next frame, after the achievements have
    // finished their own second pass in the call below.
    AnimationHelper::playOnNextFrame(this, std::move(completion));
    if (AchievementController* achievements = controller.get()) achievements->bootstrapDidComplete();
}
