#pragma once
// The fight's particle effects: hits (with coins for coin targets), the gold burst of a critical
// hit, the strength potion's weapon fire and the puff of a beaten enemy.

#include "fx/particles/ParticleRecipe.h"

#include <span>

namespace engine {
class GameObject;
}

namespace FightEffectIds {
// The puzzle plays TargetHit with "_Coin" or "_MegaCoin" appended for those targets.
inline constexpr const char* TargetHit = "Gameplay_targetHit";
inline constexpr const char* TargetHitCoin = "Gameplay_targetHit_Coin";
inline constexpr const char* TargetHitMegaCoin = "Gameplay_targetHit_MegaCoin";
inline constexpr const char* TargetCritical = "Gameplay_targetCritEffect";
inline constexpr const char* StrengthWeapon = "Special_StrengthWeaponEffect";
inline constexpr const char* EnemyDefeat = "Gameplay_enemyDefeat";
} // namespace FightEffectIds

// The fight's entries of the particle catalogue (registerParticleEffects puts them after the
// shared ones).
std::span<const ParticleRecipe> fightEffectRecipes();

// The looping snow of the frozen-enemy effect, under `parent`.
void buildFrozenSnow(engine::GameObject* parent);
