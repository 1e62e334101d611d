/*
 * Moves quest records between their structs and JSON through overloads that nlohmann finds by
 * argument type. The quest overloads reach the stage and reward ones when their vectors convert,
 * so a whole board nests without extra code. Each reader resets its record and then overlays what
 * the JSON holds.
 */
#include "progression/quests/QuestJson.h"

namespace {

// A null value counts as absent and leaves the field alone. On a JSON value that is not an object,
// find gives end(), so a stage or reward stored as, say, 5 reads as a default record.
template <class T> void readIfPresent(const nlohmann::json& j, const char* name, T& field) {
    auto it = j.find(name);
    if (it != j.end() && !it->is_null()) it->get_to(field);
}

} // namespace

void to_json(nlohmann::ordered_json& j, const QuestReward& reward) {
    j = nlohmann::ordered_json::object();
    j["RewardType"] = static_cast<int>(reward.RewardType);
    j["RewardCount"] = reward.RewardCount;
}

void from_json(const nlohmann::json& j, QuestReward& reward) {
    reward = QuestReward{};
    int type = static_cast<int>(reward.RewardType);
    readIfPresent(j, "RewardType", type);
    // The number is cast without a range check, so an unknown kind survives loading and reaches
    // the default branch of the payout.
    reward.RewardType = static_cast<QuestRewardType>(type);
    readIfPresent(j, "RewardCount", reward.RewardCount);
}

void to_json(nlohmann::ordered_json& j, const QuestStageDefinition& stage) {
    j = nlohmann::ordered_json::object();
    j["Level"] = stage.Level;
    j["Enemy"] = stage.Enemy;
}

void from_json(const nlohmann::json& j, QuestStageDefinition& stage) {
    stage = QuestStageDefinition{};
    readIfPresent(j, "Level", stage.Level);
    readIfPresent(j, "Enemy", stage.Enemy);
}

// Keys must match the reader below letter for letter; a key changed on one side only makes stored
// values load as defaults.
void to_json(nlohmann::ordered_json& j, const QuestDefinition& quest) {
    j = nlohmann::ordered_json::object();
    j["IsWildsQuest"] = quest.IsWildsQuest;
    j["QuestName"] = quest.QuestName;
    j["BaseLevel"] = quest.BaseLevel;
    j["Stages"] = quest.Stages;
    j["BackgroundName"] = quest.BackgroundName;
    j["RequiredItem"] = quest.RequiredItem;
    j["RequiredLevel"] = quest.RequiredLevel;
    j["Rewards"] = quest.Rewards;
    j["CoinCost"] = quest.CoinCost;
    j["RequiresWildsLevel"] = quest.RequiresWildsLevel;
    j["RegeneratedRealTimeMintues"] = quest.RegeneratedRealTimeMintues;
    j["RegenerationCooldown"] = quest.RegenerationCooldown;
    j["HasBeenPurchased"] = quest.HasBeenPurchased;
    j["HasBeenCompleted"] = quest.HasBeenCompleted;
    j["DebugDisplayContent"] = quest.DebugDisplayContent;
}

void from_json(const nlohmann::json& j, QuestDefinition& quest) {
    quest = QuestDefinition{};
    // Without this check a number or null would pass every lookup as absent and yield a default
    // quest.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a quest must be an object", &j);
    readIfPresent(j, "IsWildsQuest", quest.IsWildsQuest);
    readIfPresent(j, "QuestName", quest.QuestName);
    readIfPresent(j, "BaseLevel", quest.BaseLevel);
    readIfPresent(j, "Stages", quest.Stages);
    readIfPresent(j, "BackgroundName", quest.BackgroundName);
    readIfPresent(j, "RequiredItem", quest.RequiredItem);
    readIfPresent(j, "RequiredLevel", quest.RequiredLevel);
    readIfPresent(j, "Rewards", quest.Rewards);
    readIfPresent(j, "CoinCost", quest.CoinCost);
    readIfPresent(j, "RequiresWildsLevel", quest.RequiresWildsLevel);
    readIfPresent(j, "RegeneratedRealTimeMintues", quest.RegeneratedRealTimeMintues);
    readIfPresent(j, "RegenerationCooldown", quest.RegenerationCooldown);
    readIfPresent(j, "HasBeenPurchased", quest.HasBeenPurchased);
    readIfPresent(j, "HasBeenCompleted", quest.HasBeenCompleted);
    readIfPresent(j, "DebugDisplayContent", quest.DebugDisplayContent);
}
