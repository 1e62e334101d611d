#pragma once
// The friend reward that gives an avatar part (the friends' own weapon) once enough friends play;
// pressed again it only puts the part on and opens the wardrobe.

#include "services/social/FacebookFriendReward.h"
#include "ui/carousel/AvatarUnlockType.h"

#include <string>

class FacebookFriendRewardAvatarPart : public FacebookFriendReward {
public:
    AvatarUnlockType avatarPartType = AvatarUnlockType::Weapon;
    std::string avatarPartName = "weapon_special_facebook";

    void buttonWasPressed() override;
};
