/*
 * Plays a particle effect by borrowing a copy of the template from the shared ObjectFactory pool.
 * The copy arrives already active, gets its image and completion, is moved to the source and only
 * then started. A one-shot gives itself back after its totalDuration, while a looping copy runs
 * until someone returns it through the pointer handed back here.
 */
#include "fx/particles/ParticleEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/ui/RawImage.h"
#include "foundation/log/TDebug.h"
#include "fx/factory/ObjectFactory.h"
#include "fx/particles/PoolableParticleSystem.h"

namespace {

// Pooled copies sit a little in front of their source so they draw over it.
constexpr float kZOffset = -5;

} // namespace

PoolableParticleSystem* ParticleEvent::playEventAtSource(engine::Transform* source, bool looping,
                                                         engine::RawImage* particleDestinationImage,
                                                         float rotation) const {
    // The nullptr becomes an empty std::function, which OnEnterPool tests for and skips.
    return playEventAtSource(source, looping, particleDestinationImage, rotation, nullptr);
}

PoolableParticleSystem* ParticleEvent::playEventAtSource(engine::Transform* source, bool looping,
                                                         engine::RawImage* particleDestinationImage,
                                                         float rotation,
                                                         std::function<void()> completion) const {
    engine::ParticleSystem* theTemplate = system.get();
    if (theTemplate == nullptr) return nullptr;
    ObjectFactory* factory = ObjectFactory::instance();
    if (factory == nullptr) return nullptr;
    engine::GameObject* copy = factory->objectPool.nextObjectThatMatches(theTemplate->gameObject());
    if (copy == nullptr) return nullptr;
    auto* pooled = copy->getComponent<PoolableParticleSystem>();
    if (pooled == nullptr) {
        TDebug::LogError("[ParticleController] Particle template has no PoolableParticleSystem: [" + eventID +
                         "]");
        // A copy with another kind of PoolableComponent was listed as out by the pool, so it has
        // to go back there. One with none was never tracked and can simply be destroyed.
        if (copy->getComponent<PoolableComponent>() != nullptr)
            factory->objectPool.returnObject(copy);
        else
            engine::destroy(copy);
        return nullptr;
    }
    // Both fields are overwritten on every play, even with null, because a reused copy may still
    // carry the values of its last one.
    pooled->particleDestinationImage = particleDestinationImage;
    pooled->completion = std::move(completion);
    pooled->setSource(source, rotation, kZOffset);
    pooled->startSystem(!looping);
    return pooled;
}
