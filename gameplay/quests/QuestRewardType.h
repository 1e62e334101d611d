#pragma once
// What a quest pays when its last stage falls; stored as the number.

#include <string_view>

enum class QuestRewardType {
    SpecialAbility = 0,
    ItemPull = 10,
    ItemPullNew = 20,
    Coins = 30,
};

// The name as the enumeration spells it; empty for a value outside the four.
constexpr std::string_view questRewardTypeName(QuestRewardType type) {
    switch (type) {
    case QuestRewardType::SpecialAbility:
        return "SpecialAbility";
    case QuestRewardType::ItemPull:
        return "ItemPull";
    case QuestRewardType::ItemPullNew:
        return "ItemPullNew";
    case QuestRewardType::Coins:
        return "Coins";
    }
    return {};
}
