/*
 * Flashes the enemy through two chained colour blends and ends on either its own reset colour or
 * the ice tint. The session driver is asked at every time step whether the enemy is frozen, so a
 * change during the flash takes effect at once.
 */
#include "gameplay/potions/SimpleAnimationSpecialLightning.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/VectorRenderer.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/potions/PotionLook.h"
#include "gameplay/potions/SimpleAnimationSpecialIce.h"
#include "gameplay/session/PlaytimeOverseer.h"

bool SimpleAnimationSpecialLightning::enemyIsIced(engine::Color& iceColour) const {
    PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    if (!overseer) return false;
    engine::GameObject* frozen = overseer->enemyFrozenEffect.get();
    if (!frozen || !frozen->activeInHierarchy()) return false;
    // If the ice look can't be found, iceColour keeps the caller's value and the enemy still
    // counts as iced.
    if (SimpleAnimator* ice = overseer->specialIceAnimation.get())
        if (auto* part = ice->gameObject()->getComponent<SimpleAnimationSpecialIce>())
            iceColour = part->color02;
    return true;
}

void SimpleAnimationSpecialLightning::moveToTime(float time) {
    engine::VectorRenderer* enemy = targetImage.get();
    if (enemy == nullptr) return;
    resetColor = color03;
    const bool iced = enemyIsIced(resetColor);
    if (iced) icedEnemyColor = resetColor;
    if (activationCurve.evaluate(time) > 0.5f) {
        // An overlay already in the slot stays, and the flash colours are then written to that
        // material.
        if (!enemy->overlayMaterial) enemy->overlayMaterial = EnemyLightningMaterial;
    } else if (!iced && enemy->overlayMaterial) {
        enemy->overlayMaterial = nullptr;
    }
    if (firstColorLerpCurve.length() < 1 || secondColorLerpCurve.length() < 1) return;
    firstLerpColor = potionlook::tint(color01, color02, firstColorLerpCurve, time);
    // The second blend starts from the first one's result, so a second curve value of 1 lands
    // exactly on resetColor whatever the first gave.
    finalLerpColor = potionlook::tint(firstLerpColor, resetColor, secondColorLerpCurve, time);
    potionlook::writeOverlayColour(enemy->overlayMaterial.get(), finalLerpColor);
}
