#pragma once
// A particle effect filed under an id: the template system whose pooled copies are played.

#include "engine/core/Handle.h"

#include <functional>
#include <string>

namespace engine {
class ParticleSystem;
class RawImage;
class Transform;
} // namespace engine

class PoolableParticleSystem;

struct ParticleEvent {
    std::string eventID;
    // The template system; its object carries a PoolableParticleSystem.
    engine::Handle<engine::ParticleSystem> system;

    // A pooled copy of the system, placed at the source and started; none when no copy could be
    // had (no system, no object factory, or a template without its poolable part).
    PoolableParticleSystem* playEventAtSource(engine::Transform* source, bool looping,
                                              engine::RawImage* particleDestinationImage,
                                              float rotation) const;
    // The same, with the completion attached before the copy starts, so that a copy that ends at
    // once still calls it.
    PoolableParticleSystem* playEventAtSource(engine::Transform* source, bool looping,
                                              engine::RawImage* particleDestinationImage, float rotation,
                                              std::function<void()> completion) const;
};
