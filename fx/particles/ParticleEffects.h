#pragma once
// The game's particle effects: the templates of the fight and reward effects, the UI particle
// camera, and the catalogue, cull lists and camera template they give the particle controller.
//
// Game code plays them by these ids (any case) through ParticleController.

#include "fx/particles/ParticleRecipe.h"

#include <span>
#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

class ParticleController;

namespace ParticleEffectIds {
inline constexpr const char* HitSpark = "Hit_Spark";
inline constexpr const char* HitCritical = "Hit_Critical";
inline constexpr const char* CoinBurst = "Coin_Burst";
inline constexpr const char* PotionPuff = "Potion_Puff";
inline constexpr const char* EnemyDefeat = "Enemy_Defeat";
inline constexpr const char* LevelUp = "Level_Up";
// Looping: played while a buff lasts, stopped by the id the play returns.
inline constexpr const char* AuraBuff = "Aura_Buff";
// Looping scenery, the first to go on weak devices.
inline constexpr const char* AmbientEmbers = "Ambient_Embers";
} // namespace ParticleEffectIds

// Registers the effect templates and the UI particle camera template with the engine (a second
// call replaces them with the same builders).
void registerParticleEffectTemplates();

// Registers the templates, makes one inactive template object of each effect under
// templateParent (none: under the controller's object), and fills the controller's catalogue, cull
// lists and UI camera template. `moreEffects` (the fight's own) join the catalogue after these.
// Returns the effect template objects, in catalogue order.
std::vector<engine::GameObject*> registerParticleEffects(ParticleController& controller,
                                                         engine::GameObject* templateParent = nullptr,
                                                         std::span<const ParticleRecipe> moreEffects = {});

// The shared particle camera the controller finds at boot: an object tagged "ParticleCamera"
// whose camera starts switched off.
engine::Camera* makeParticleCamera(engine::GameObject* parent = nullptr);
