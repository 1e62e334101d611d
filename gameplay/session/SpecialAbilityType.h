#pragma once
// The four potions, with the numbers the saves and the configuration use, and what the game
// needs to know of each: every screen, sound and tutorial reads a potion's facts from here.

#include "state/tutorial/TutorialStep.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

enum class SpecialAbilityType {
    Strength = 0,
    Shield = 10,
    Lightning = 20,
    Ice = 30,
};

struct PotionFacts {
    SpecialAbilityType kind;
    // As logs and analytics write it ("Strength").
    std::string_view name;
    // As loot tables draw it, in lower case ("strength").
    std::string_view lootName;
    // The localisation key of its name, and of the text that teaches it.
    std::string_view nameKey;
    std::string_view tutorialKey;
    TutorialStep tutorialStep;
    // Picture ids: the small icon on buttons and counters, the big bottle on cards and popups.
    std::string_view icon;
    std::string_view bottle;
    // The sound that loops while it lasts; empty for a potion that strikes at once.
    std::string_view loopSound;
    // The fight's button that drinks it, and the panel method that button calls.
    std::string_view hudButton;
    std::string_view hudMethod;
};

inline constexpr std::array<PotionFacts, 4> kPotions{{
    {SpecialAbilityType::Strength, "Strength", "strength", "special_strength", "tutorial_special_strength",
     TutorialStep::SpecialStrength, "icons/icon_potion_strength", "potions/potion_strength",
     "EVENT_Special_Strength_Loop", "SpecialStrengthButton", "SpecialStrengthButtonWasPressed"},
    {SpecialAbilityType::Shield, "Shield", "shield", "special_shield", "tutorial_special_shield",
     TutorialStep::SpecialShield, "icons/icon_potion_shield", "potions/potion_shield",
     "EVENT_Special_Shield_Loop", "SpecialShieldButton", "SpecialShieldButtonWasPressed"},
    {SpecialAbilityType::Lightning, "Lightning", "lightning", "special_lightning",
     "tutorial_special_lightning", TutorialStep::SpecialLightning, "icons/icon_potion_lightning",
     "potions/potion_lightning", "", "SpecialLightningButton", "SpecialLightningButtonWasPressed"},
    {SpecialAbilityType::Ice, "Ice", "ice", "special_ice", "tutorial_special_ice", TutorialStep::SpecialIce,
     "icons/icon_potion_ice", "potions/potion_ice", "EVENT_Special_Ice_Loop", "SpecialIceButton",
     "SpecialIceButtonWasPressed"},
}};

// The potion's place in kPotions (and in every per-potion array); none for a value outside the four.
constexpr std::optional<std::size_t> potionIndex(SpecialAbilityType kind) {
    for (std::size_t i = 0; i < kPotions.size(); ++i)
        if (kPotions[i].kind == kind) return i;
    return std::nullopt;
}

// The potion's facts; null for a value outside the four.
constexpr const PotionFacts* potionFacts(SpecialAbilityType kind) {
    const auto index = potionIndex(kind);
    return index ? &kPotions[*index] : nullptr;
}

// The potion's name as logs and analytics write it; empty for a value outside the four.
constexpr std::string_view specialAbilityTypeName(SpecialAbilityType kind) {
    const PotionFacts* facts = potionFacts(kind);
    return facts ? facts->name : std::string_view{};
}

// A per-potion value, in the order of kPotions.
template <class T> using PerPotion = std::array<T, kPotions.size()>;
