#pragma once
// The ice potion's look: the enemy takes the ice overlay and its colour eases to the frozen tint;
// past the freeze time its idle motion stops and the ice block shows, past the thaw time it moves
// again, slowly.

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
class SimpleAnimator;

class SimpleAnimationSpecialIce : public SimpleAnimation {
public:
    // The idle motion's speed once the enemy thaws.
    static constexpr float kThawedIdleSpeed = 0.35f;

    engine::Handle<engine::VectorRenderer> targetImage;
    engine::Handle<engine::VectorRenderer> frozenMeshRenderer;
    engine::Handle<engine::GameObject> frozenEnemyEffect;
    engine::AnimationCurve colorLerpCurve, activationCurve;
    std::shared_ptr<engine::Material> EnemyOverlayMaterial;
    engine::Color color01{1, 1, 1, 0}, color02{0.5f, 0.85f, 0.95f, 0.55f};
    float freezeTrigger = 1;
    float unFreezeTrigger = 2;
    engine::Handle<SimpleAnimator> enemyIdleAnimator;

    engine::Color lerpedColor;

    void setDirection(bool forward) override { triggers_.setDirection(forward); }
    void moveToTime(float time) override;
    void freezeEnemy();
    void unFreezeEnemy();

private:
    potionlook::Triggers triggers_;
};
