#pragma once
// The four potions, with the numbers the saves and the configuration use.
enum class SpecialAbilityType {
    Strength = 0,
    Shield = 10,
    Lightning = 20,
    Ice = 30,
};
