#pragma once
// An achievement's reward string: a kind, ":" and an amount ("c:100" coins, "i:2" ice, "l:2"
// lightning, "st:2" strength, "s:2" or "sh:2" shield). The kind is the first character (with the
// second telling strength from shield); the amount is the text after the first ":".

#include "gameplay/session/SpecialAbilityType.h"

#include <optional>
#include <string>
#include <string_view>

struct AchievementReward {
    enum class Kind { None, Coins, Potion };

    Kind kind = Kind::None;
    SpecialAbilityType potion = SpecialAbilityType::Strength;
    int amount = 0;
    // The amount as written after the ":" (what the screens show).
    std::string amountText;

    // None for an unknown kind or a string without ":"; an unreadable amount reads 0.
    static AchievementReward parse(std::string_view reward);
    // The kind of the first characters alone (the screens choose an icon by it).
    static Kind kindOf(std::string_view reward, SpecialAbilityType& potion);
};
