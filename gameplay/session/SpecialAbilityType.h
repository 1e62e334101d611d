#pragma once
// The four potions, with the numbers the saves and the configuration use.

#include <string_view>

enum class SpecialAbilityType {
    Strength = 0,
    Shield = 10,
    Lightning = 20,
    Ice = 30,
};

// The potion's name as logs and analytics write it; empty for a value outside the four.
constexpr std::string_view specialAbilityTypeName(SpecialAbilityType kind) {
    switch (kind) {
    case SpecialAbilityType::Strength:
        return "Strength";
    case SpecialAbilityType::Shield:
        return "Shield";
    case SpecialAbilityType::Lightning:
        return "Lightning";
    case SpecialAbilityType::Ice:
        return "Ice";
    }
    return {};
}
