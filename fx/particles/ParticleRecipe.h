#pragma once
// One effect of the particle catalogue, and the small builders the recipes share. Sizes and
// speeds are world units (28 px each on a 540 x 960 screen).

#include "engine/core/Color.h"
#include "engine/core/render/ParticleSystem.h"

namespace engine {
class GameObject;
}
class PoolableParticleSystem;

// The template name is the pool key, so it is kept apart from the catalogue id the game plays.
struct ParticleRecipe {
    const char* eventID;
    const char* templateName;
    void (*build)(engine::GameObject* root, PoolableParticleSystem& poolable);
};

namespace particlerecipe {

// A particle system on `object` that starts only when played (pooled copies never start on
// activation), simulated in world space and emitting nothing until given a rate or bursts.
engine::ParticleSystem* addSystem(engine::GameObject* object, bool loop, float duration);
engine::ParticleBurst burst(int minCount, int maxCount, float time = 0);
// Colour from `from` to `to` over the lifetime, fully opaque until holdUntil, then fading out.
void fade(engine::ParticleSystem& system, engine::Color from, engine::Color to, float holdUntil);
void sizeOver(engine::ParticleSystem& system, float start, float end);

} // namespace particlerecipe
