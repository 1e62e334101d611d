/*
 * Shared building steps for particle effects. A system from addSystem stays silent even when
 * played, since its rate is 0, and burst only returns a value that the caller must still put into
 * the system's emission.
 */
#include "fx/particles/ParticleRecipe.h"

#include "engine/core/GameObject.h"

namespace particlerecipe {

using engine::ParticleSystem;

ParticleSystem* addSystem(engine::GameObject* object, bool loop, float duration) {
    auto* system = object->addComponent<ParticleSystem>();
    system->main.loop = loop;
    system->main.duration = duration;
    system->main.playOnAwake = false;
    system->main.space = engine::SimulationSpace::World;
    system->emission.rateOverTime = 0;
    return system;
}

engine::ParticleBurst burst(int minCount, int maxCount, float time) {
    engine::ParticleBurst b;
    b.time = time;
    b.minCount = minCount;
    b.maxCount = maxCount;
    return b;
}

// Colour and alpha have separate keys. With holdUntil 0.6 the alpha stays 1 for 60% of the
// lifetime, then falls to 0 at its end.
void fade(ParticleSystem& system, engine::Color from, engine::Color to, float holdUntil) {
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.gradient =
        engine::Gradient({{from, 0}, {to, 1}}, {{1, 0}, {1, holdUntil}, {0, 1}});
}

void sizeOver(ParticleSystem& system, float start, float end) {
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.curve = engine::AnimationCurve::linear(0, start, 1, end);
}

} // namespace particlerecipe
