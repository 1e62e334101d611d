#pragma once
// Tints a world picture towards a colour through its overlay material ("_OverlayCol"): hit
// flashes, the red of a hurt hero, the gold of a power-up. The curve gives the tint's strength
// (0 none, 1 the full colour); at 0 the overlay is taken off again so other looks can use it.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "fx/animation/SimpleAnimation.h"

#include <memory>

namespace engine {
class Material;
class VectorRenderer;
} // namespace engine

class SimpleAnimationOverlayTint : public SimpleAnimation {
public:
    engine::Handle<engine::VectorRenderer> targetRenderer;
    engine::AnimationCurve strength;
    engine::Color color = engine::Color::white;

    void moveToTime(float time) override;

private:
    std::shared_ptr<engine::Material> material_;
};
