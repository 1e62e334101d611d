#pragma once
// One owned avatar part: its kind, id, equipment level and progress towards the next level.

#include "ui/carousel/AvatarUnlockType.h"

#include <string>

class AvatarUnlockDetails {
public:
    AvatarUnlockType Type = AvatarUnlockType::Body;
    std::string Id;
    int Level = 1;
    float ProgressToNextLevel = 0.0f;
    // Set by the unlock call that last returned this record: the part was already owned.
    bool WasDupicateThisUnlock = false;

    AvatarUnlockDetails() = default;
    AvatarUnlockDetails(AvatarUnlockType type, std::string id, int level, float progress)
        : Type(type), Id(std::move(id)), Level(level), ProgressToNextLevel(progress) {}

    // "[Kind, id, level, progress]".
    std::string ToString() const;
};
