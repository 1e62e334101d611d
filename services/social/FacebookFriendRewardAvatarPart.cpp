/*
 * Handles a press on an avatar-part reward: the friend count is tested before the collected flag,
 * so even a part already collected is put on from here only while enough friends play.
 */
#include "services/social/FacebookFriendRewardAvatarPart.h"

#include "gameplay/avatar/AvatarController.h"
#include "ui/menu/MenuController.h"

void FacebookFriendRewardAvatarPart::buttonWasPressed() {
    if (friendsPlaying() < friendCount) return;
    if (!collected()) {
        if (AvatarController* avatars = AvatarController::instance())
            avatars->unlockAvatarPart(avatarPartType, avatarPartName, 1);
        recordItemsWereRewarded();
    }
    AvatarController::setCurrentAvartarPart(avatarPartType, avatarPartName, true);
    MenuController::callUIWithReturn("AvatarCustomisationPanel", {}, "QuestPanel");
}
