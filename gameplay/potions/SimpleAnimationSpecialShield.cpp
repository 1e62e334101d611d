/*
 * Tints the shield bubble and the hero along their own curves, with the hero's renderer looked up
 * when the direction is set and reused at each time step.
 */
#include "gameplay/potions/SimpleAnimationSpecialShield.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/VectorRenderer.h"
#include "gameplay/avatar/HeroHolder.h"
#include "gameplay/potions/PotionLook.h"

void SimpleAnimationSpecialShield::setDirection(bool /*forward*/) {
    // Cleared first, so a missing holder or hero leaves no renderer from an earlier play.
    heroImage = nullptr;
    if (HeroHolder* holder = heroHolder.get())
        if (engine::GameObject* hero = holder->CurrentHeroObject())
            heroImage = hero->getComponentInChildren<engine::VectorRenderer>(true);
}

void SimpleAnimationSpecialShield::moveToTime(float time) {
    // Done before the hero check, so the bubble fades even when there is no hero to tint.
    if (engine::VectorRenderer* shield = shieldSpriteRenderer.get())
        shield->color = potionlook::tint(shieldColor01, shieldColor02, shieldColorLerpCurve, time);
    engine::VectorRenderer* hero = heroImage.get();
    if (hero == nullptr) return;
    potionlook::switchOverlay(*hero, heroActivationCurve, time, overlayMaterial);
    lerpedColor = potionlook::tint(heroColor01, heroColor02, heroColorLerpCurve, time);
    potionlook::writeOverlayColour(hero->overlayMaterial.get(), lerpedColor);
}
