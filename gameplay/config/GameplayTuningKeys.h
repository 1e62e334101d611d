#pragma once
// Tuning keys that the fight and the hero read and layers above them read too, each declared
// once; the texts are fixed (the configuration scripts and remote settings set them by name).

#include <string_view>

// Levels between two campfires in the wilds (int; see WildsCamp).
inline constexpr std::string_view kLevelsPerCampInTheWildsKey = "levels per camp in the wilds";
// Enemies in the training quest (int).
inline constexpr std::string_view kEnemyCountForTutorialKey = "enemy count for tutorial";
// Hits the lightning potion deals at once (int).
inline constexpr std::string_view kLightningPotionDamageAmountKey = "lightning potion damage amount";
// The highest level an avatar part reaches (int).
inline constexpr std::string_view kMaxEquipmentLevelKey = "max equipment level";
// Coins one pull of the prize machine costs (int).
inline constexpr std::string_view kCoinsRequiredForUnlockKey = "coins required for unlock";
// The target window's width with the weakest weapon (float, a fraction of the track).
inline constexpr std::string_view kTargetHitAreaAtEquipmentLevel0Key = "target hit area at equipment level 0";
// How much each weapon level widens the target window (float, a fraction of the track).
inline constexpr std::string_view kTargetHitAreaIncreasePerEquipmentLevelKey =
    "target hit area increase per equipment level";
// The target window's scale by enemy level (an animation curve).
inline constexpr std::string_view kTargetHitAreaScalingForEnemyLevelKey =
    "target hit area scaling for enemy level";
