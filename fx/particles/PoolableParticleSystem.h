#pragma once
// The poolable part on the root of every particle-effect template and its pooled copies: it
// places the copy at a source, starts it with its sound, and for a one-shot gives it back to the
// pool once the effect has had time to finish.

#include "engine/core/Handle.h"
#include "fx/pool/PoolableComponent.h"

#include <functional>
#include <string>

namespace engine {
class ParticleSystem;
class RawImage;
class Transform;
} // namespace engine

class PoolableParticleSystem : public PoolableComponent {
public:
    using Completion = std::function<void()>;

    // Scene data: the system on the same template (usually on this object).
    engine::Handle<engine::ParticleSystem> theSystem;
    // Scene data: a sound key played at each start; empty plays nothing.
    std::string soundEvent;
    // Scene data: seconds a one-shot lives before it goes back to the pool.
    float totalDuration = 1;
    // Runs once when the copy re-enters the pool, then is cleared.
    Completion completion;
    // The UI image that shows this copy, hidden at clean-up; none outside the UI.
    engine::Handle<engine::RawImage> particleDestinationImage;

    // Puts the copy at the source's world position, zOffset added to z; a rotation of more than
    // 0.01 degrees sets the roll, a smaller one leaves the roll of the last play.
    void setSource(engine::Transform* source, float rotation, float zOffset);
    void startSystem(bool autoReturnToPool);
    void cleanUp();
    void setSystemScale(float scale);

    bool OnEnterPool(ComponentObjectPool* pool) override;
    void OnExitPool(ComponentObjectPool* pool) override;
};
