#include "gameplay/avatar/AvatarUnlockDetails.h"

#include "gameplay/avatar/AvatarText.h"

std::string AvatarUnlockDetails::ToString() const {
    return "[" + std::string(avatarUnlockTypeName(Type)) + ", " + Id + ", " + std::to_string(Level) + ", " +
           avatartext::progressText(ProgressToNextLevel) + "]";
}
