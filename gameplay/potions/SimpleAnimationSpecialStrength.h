#pragma once
// The strength potion's look: the weapon and the hero take tints under copies of the overlay
// material, and past the strength time the weapon's fire lights. The weapon and hero pictures
// are found again at every play, so they follow the hero the holder built last.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "fx/animation/SimpleAnimation.h"
#include "gameplay/potions/PotionLook.h"

#include <memory>

namespace engine {
class GameObject;
class Material;
class VectorRenderer;
} // namespace engine
class HeroHolder;

class SimpleAnimationSpecialStrength : public SimpleAnimation {
public:
    engine::Handle<HeroHolder> heroHolder;
    engine::AnimationCurve weaponColorLerpCurve, weaponActivationCurve;
    engine::Color weaponColor01{1, 1, 1, 0}, weaponColor02{1, 0.54f, 0.24f, 0.7f};
    engine::AnimationCurve heroColorLerpCurve, heroActivationCurve;
    engine::Color heroColor01{1, 1, 1, 0}, heroColor02{1, 0.54f, 0.24f, 0.4f};
    std::shared_ptr<engine::Material> overlayMaterial;
    float strengthTrigger = 1;

    engine::Handle<engine::VectorRenderer> weaponImage, heroImage;
    engine::Handle<engine::GameObject> weaponFireTemplate;
    engine::Color lerpedColor;
    std::shared_ptr<engine::Material> weaponOverlayMaterial, heroOverlayMaterial;

    void setDirection(bool forward) override;
    void moveToTime(float time) override;
    void powerUpWeapon();

private:
    // Overlay switch and tint of one renderer through its own copy of the overlay material.
    void tintPart(engine::VectorRenderer* renderer, const engine::AnimationCurve& activation,
                  std::shared_ptr<engine::Material>& copy, engine::Color from, engine::Color to,
                  const engine::AnimationCurve& colour, float time);

    potionlook::Triggers triggers_;
};
