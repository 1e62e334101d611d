#pragma once
// The two configuration records guild quests are generated from; defined by the configuration
// text and never stored.

#include "gameplay/quests/QuestRewardType.h"

#include <string>

// A level band: fractions of the furthest wilds level, and its weight in the band table.
struct QuestLevelMeta {
    std::string Identifier;
    float PercentOfFurthestCampfireMin = 0.0f;
    float PercentOfFurthestCampfireMax = 0.0f;
    int Weighting = 0;
};

// A reward on offer: what it pays, what it costs of a quest's snorvy points, and its weight.
struct QuestRewardMeta {
    QuestRewardType Reward = QuestRewardType::SpecialAbility;
    int RewardCount = 0;
    int SnorvyPointCost = 0;
    int Weighting = 0;
};
