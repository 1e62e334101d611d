#pragma once
// One reward of a quest: a kind and how many of it.
#include "gameplay/quests/QuestRewardType.h"

struct QuestReward {
    QuestRewardType RewardType = QuestRewardType::SpecialAbility;
    int RewardCount = 1;

    QuestReward() = default;
    QuestReward(QuestRewardType type, int count) : RewardType(type), RewardCount(count) {}
};
