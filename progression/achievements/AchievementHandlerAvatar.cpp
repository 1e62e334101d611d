/*
 * Counts avatar progress for two tracker kinds, one by the highest part level and one by the
 * number of unlocks. Each takes the current value when started, then follows its notification
 * until stopped.
 */
#include "progression/achievements/AchievementHandlerAvatar.h"

#include "foundation/bus/NotificationServer.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/bus/GameplayMessages.h"

void AchievementHandlerAvatarPartLevels::startCheckingForProgress() {
    if (const AvatarController* avatars = AvatarController::instance())
        setSpecificCountIfGreater(avatars->getMaxLevelPart());
    NotificationServer::instance().addObserver(this, kAvatarPartLeveledUp,
                                               Notification::Action([this](const std::any& level) {
                                                   // The pointer form gives null for a message that
                                                   // holds no int, so such a post is ignored instead of
                                                   // throwing.
                                                   if (const int* value = std::any_cast<int>(&level))
                                                       setSpecificCountIfGreater(*value);
                                               }));
}

void AchievementHandlerAvatarPartLevels::stopCheckingForProgress() {
    stopObserving(kAvatarPartLeveledUp);
}

void AchievementHandlerAvatarUnlocks::startCheckingForProgress() {
    // Looks the controller up afresh on each post and reads the full total, so repeated posts
    // cannot count an unlock twice.
    auto owned = [] {
        const AvatarController* avatars = AvatarController::instance();
        return avatars ? avatars->getTotalUnlockCount() : 0;
    };
    setSpecificCount(owned());
    observe(kAvatarPartUnlocked, [this, owned] { setSpecificCount(owned()); });
}

void AchievementHandlerAvatarUnlocks::stopCheckingForProgress() {
    stopObserving(kAvatarPartUnlocked);
}
