#pragma once
// Reading a quest reward kind from script text (the "questReward" lines).
#include "gameplay/quests/QuestRewardType.h"

#include <optional>
#include <string_view>

// The kind a name stands for, without regard to case; none for any other text.
std::optional<QuestRewardType> questRewardTypeFromName(std::string_view name);
