/*
 * Turns configuration and loot table text into quest enum values, ignoring case and surrounding
 * spaces.
 */
#include "progression/economy/EconomyText.h"
#include "progression/quests/QuestFlavour.h"
#include "progression/quests/QuestRewardTypeNames.h"

// Compares against the names questRewardTypeName gives, so reading and writing share one spelling.
// A new reward type must be added to this list to be recognised.
std::optional<QuestRewardType> questRewardTypeFromName(std::string_view name) {
    const std::string lowered = economyText::lowered(economyText::trimmed(name));
    for (QuestRewardType type : {QuestRewardType::SpecialAbility, QuestRewardType::ItemPull,
                                 QuestRewardType::ItemPullNew, QuestRewardType::Coins})
        if (lowered == economyText::lowered(questRewardTypeName(type))) return type;
    return std::nullopt;
}

// Unknown text yields no value, which GetQuestFlavour logs and treats as NoMod.
std::optional<QuestFlavour> questFlavourFromName(std::string_view name) {
    const std::string lowered = economyText::lowered(economyText::trimmed(name));
    if (lowered == "nomod") return QuestFlavour::NoMod;
    if (lowered == "captain") return QuestFlavour::Captain;
    if (lowered == "requirements") return QuestFlavour::Requirements;
    if (lowered == "bonusloot") return QuestFlavour::BonusLoot;
    if (lowered == "rolltwice") return QuestFlavour::RollTwice;
    return std::nullopt;
}
