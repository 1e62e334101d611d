#pragma once
// What quest generation asks of the enemy roster, the scenery and the wardrobe. game/ wires these
// to the scene's controllers at boot; an unset hook answers with nothing, which generation
// handles (stages without an enemy name, no background, no item requirement).

#include "ui/carousel/AvatarUnlockType.h"

#include <functional>
#include <string>
#include <vector>

struct QuestGuildHooks {
    // Up to `count` different enemies in random order, as lower-cased picture names.
    std::function<std::vector<std::string>(int count)> randomUniqueEnemies;
    // Every background, lower-cased, in scene order.
    std::function<std::vector<std::string>()> allBackgrounds;
    // Owned and not-owned part ids of a kind (weapons and hats are asked for).
    std::function<std::vector<std::string>(AvatarUnlockType kind)> unlockedPartIds;
    std::function<std::vector<std::string>(AvatarUnlockType kind)> lockedPartIds;
    // The part of a kind that is never asked for (the friends-only weapon, the special hat).
    std::function<std::string(AvatarUnlockType kind)> exclusivePartId;
    // The best owned body, weapon and hat levels added up.
    std::function<int()> maxLevelTotal;
};
