/*
 * Writes a part record as one bracketed line, with the progress in its short decimal form, so
 * level 3 at halfway ends in "3, 0.5]".
 */
#include "gameplay/avatar/AvatarUnlockDetails.h"

#include "gameplay/avatar/AvatarText.h"

std::string AvatarUnlockDetails::ToString() const {
    std::string text = "[";
    text.append(avatarUnlockTypeName(Type)).append(", ").append(Id).append(", ");
    text.append(std::to_string(Level)).append(", ").append(avatartext::progressText(ProgressToNextLevel));
    return text.append("]");
}
