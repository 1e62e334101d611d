#pragma once
// The stored JSON form of the quest records: every field under its own name, in field order
// (written as ordered JSON so the text keeps that order),
// reward kinds as numbers. Fields missing from an object keep the values of a new record; a field
// of the wrong kind throws (the board store catches it).
#include "gameplay/quests/QuestDefinition.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::ordered_json& j, const QuestReward& reward);
void from_json(const nlohmann::json& j, QuestReward& reward);
void to_json(nlohmann::ordered_json& j, const QuestStageDefinition& stage);
void from_json(const nlohmann::json& j, QuestStageDefinition& stage);
void to_json(nlohmann::ordered_json& j, const QuestDefinition& quest);
void from_json(const nlohmann::json& j, QuestDefinition& quest);
