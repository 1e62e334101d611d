/*
 * Plays the ice look on the enemy's renderer: each time step updates the overlay and its tint,
 * then fires the freeze and thaw steps as their times are passed.
 */
#include "gameplay/potions/SimpleAnimationSpecialIce.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/VectorRenderer.h"
#include "fx/animation/SimpleAnimator.h"

void SimpleAnimationSpecialIce::moveToTime(float time) {
    engine::VectorRenderer* enemy = targetImage.get();
    if (enemy == nullptr) return;
    potionlook::switchOverlay(*enemy, activationCurve, time, EnemyOverlayMaterial);
    lerpedColor = potionlook::tint(color01, color02, colorLerpCurve, time);
    potionlook::writeOverlayColour(enemy->overlayMaterial.get(), lerpedColor);
    if (triggers_.passed(freezeTrigger, time)) freezeEnemy();
    if (triggers_.passed(unFreezeTrigger, time)) unFreezeEnemy();
    // Must follow both checks, since it moves lastTime up to time and nothing could then lie
    // between them. A step from 0.98 to 1.02 passes a freezeTrigger of 1.
    triggers_.advance(time);
}

void SimpleAnimationSpecialIce::freezeEnemy() {
    if (SimpleAnimator* idle = enemyIdleAnimator.get()) idle->forwardSpeed = 0;
    if (engine::GameObject* effect = frozenEnemyEffect.get()) effect->setActive(true);
    // The ice block copies the picture the enemy has at this moment.
    if (engine::VectorRenderer* frozen = frozenMeshRenderer.get())
        if (engine::VectorRenderer* enemy = targetImage.get()) frozen->picture = enemy->picture;
}

void SimpleAnimationSpecialIce::unFreezeEnemy() {
    if (SimpleAnimator* idle = enemyIdleAnimator.get()) idle->forwardSpeed = kThawedIdleSpeed;
}
