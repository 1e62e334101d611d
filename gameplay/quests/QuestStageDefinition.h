#pragma once
// One fight of a quest: the enemy's level (its hit points) and its picture's lower-cased name.
#include <string>

struct QuestStageDefinition {
    int Level = 0;
    std::string Enemy;
};
