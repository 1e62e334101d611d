#include "fx/particles/PoolableParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/ui/RawImage.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/audio/SoundController.h"

#include <cmath>

void PoolableParticleSystem::setSource(engine::Transform* source, float rotation, float zOffset) {
    if (source != nullptr) {
        engine::Vector3 position = source->position();
        position.z += zOffset;
        transform()->setPosition(position);
    }
    if (std::fabs(rotation) > 0.01f) transform()->setLocalEulerAngles({0, 0, rotation});
}

void PoolableParticleSystem::startSystem(bool autoReturnToPool) {
    if (engine::ParticleSystem* system = theSystem.get()) {
        // Cleared, not only stopped: a loop stopped mid-flight keeps its live particles while it
        // waits in the pool, and they must not reappear at the next source.
        system->stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        system->play(true);
    }
    if (!soundEvent.empty()) SoundController::playSoundEvent(soundEvent, nullptr);
    gameObject()->sendMessage("playSound");
    // Hosted on itself: a copy given back early is deactivated, which ends the wait with it.
    if (autoReturnToPool) AnimationHelper::playAfterDelay(this, totalDuration, [this] { cleanUp(); });
}

void PoolableParticleSystem::cleanUp() {
    if (engine::RawImage* image = particleDestinationImage.get()) image->gameObject()->setActive(false);
    returnSelfToPool();
}

void PoolableParticleSystem::setSystemScale(float scale) {
    if (engine::ParticleSystem* system = theSystem.get())
        system->transform()->setLocalScale({scale, scale, scale});
}

bool PoolableParticleSystem::OnEnterPool(ComponentObjectPool*) {
    ++reuseIndex_;
    if (completion) {
        // Cleared before the call: the completion may start another play that sets a new one.
        Completion done = std::move(completion);
        completion = nullptr;
        done();
    }
    if (engine::ParticleSystem* system = theSystem.get()) system->stop(true);
    return true;
}

void PoolableParticleSystem::OnExitPool(ComponentObjectPool*) {}
