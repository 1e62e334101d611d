#pragma once
// What a quest pays when its last stage falls; stored as the number.
enum class QuestRewardType {
    SpecialAbility = 0,
    ItemPull = 10,
    ItemPullNew = 20,
    Coins = 30,
};
