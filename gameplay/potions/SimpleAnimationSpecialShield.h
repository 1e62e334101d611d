#pragma once
// The shield potion's look: the shield bubble fades in its colour and the hero takes a tint
// under the overlay material. The hero's picture is found again at every play, so it follows
// the hero the holder built last.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "fx/animation/SimpleAnimation.h"

#include <memory>

namespace engine {
class Material;
class VectorRenderer;
} // namespace engine
class HeroHolder;

class SimpleAnimationSpecialShield : public SimpleAnimation {
public:
    engine::Handle<engine::VectorRenderer> shieldSpriteRenderer;
    engine::AnimationCurve shieldColorLerpCurve;
    engine::Color shieldColor01{1, 1, 1, 0}, shieldColor02{1, 1, 1, 1};
    engine::Handle<HeroHolder> heroHolder;
    engine::AnimationCurve heroColorLerpCurve, heroActivationCurve;
    engine::Color heroColor01{1, 1, 1, 0}, heroColor02{0.61f, 0.49f, 1, 0.5f};
    std::shared_ptr<engine::Material> overlayMaterial;

    engine::Handle<engine::VectorRenderer> heroImage;
    engine::Color lerpedColor;

    void setDirection(bool forward) override;
    void moveToTime(float time) override;
};
