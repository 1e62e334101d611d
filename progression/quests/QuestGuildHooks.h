#pragma once
// What quest generation asks of the enemy roster, the scenery and the wardrobe. game/ wires these
// to the scene's controllers at boot; an unset hook answers with nothing, which generation
// handles (stages without an enemy name, no background, no item requirement).

#include "foundation/hooks/Hook.h"
#include "ui/carousel/AvatarUnlockType.h"

#include <string>
#include <vector>

struct QuestGuildHooks {
    // Up to `count` different enemies in random order, as lower-cased picture names.
    Hook<std::vector<std::string>(int count)> randomUniqueEnemies{"QuestGuildHooks.randomUniqueEnemies"};
    // Every background, lower-cased, in scene order.
    Hook<std::vector<std::string>()> allBackgrounds{"QuestGuildHooks.allBackgrounds"};
    // Owned and not-owned part ids of a kind (weapons and hats are asked for).
    Hook<std::vector<std::string>(AvatarUnlockType kind)> unlockedPartIds{"QuestGuildHooks.unlockedPartIds"};
    Hook<std::vector<std::string>(AvatarUnlockType kind)> lockedPartIds{"QuestGuildHooks.lockedPartIds"};
    // The part of a kind that is never asked for (the friends-only weapon, the special hat).
    Hook<std::string(AvatarUnlockType kind)> exclusivePartId{"QuestGuildHooks.exclusivePartId"};
    // The best owned body, weapon and hat levels added up.
    Hook<int()> maxLevelTotal{"QuestGuildHooks.maxLevelTotal"};

    static QuestGuildHooks& current();
};
