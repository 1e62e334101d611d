#pragma once
// The modifiers a generated quest may draw: a tougher captain, a requirement to play, bonus
// reward points, or two more draws.

#include <optional>
#include <string_view>

enum class QuestFlavour {
    NoMod = 0,
    Captain = 1,
    Requirements = 2,
    BonusLoot = 3,
    RollTwice = 4,
};

// The flavour a name stands for, without regard to case; none for any other text.
std::optional<QuestFlavour> questFlavourFromName(std::string_view name);
