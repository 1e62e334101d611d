/*
 * Puts a source check in front of the base class's crossing test and passes the key of the crossed
 * trigger to the shared ParticleController. Without a controller the event is dropped, not
 * postponed.
 */
#include "fx/animation/parts/SimpleAnimationPoolableParticles.h"

#include "foundation/singletons/SingletonComponent.h"
#include "fx/particles/ParticleController.h"

void SimpleAnimationPoolableParticles::moveToTime(float time) {
    if (!particleSource) return; // nothing to play at, and no time is recorded either
    CrossingTriggerAnimation::moveToTime(time);
}

void SimpleAnimationPoolableParticles::play(const std::string& key) {
    ParticleController* controller = SingletonComponent<ParticleController>::instance();
    if (controller == nullptr) return;
    controller->playParticleEventAtSource(key, particleSource.get(), nullptr, 0.0f, nullptr);
}
