/*
 * Tints the hero and the weapon along separate curves and lights the weapon's fire once the
 * strength time is passed. Setting the direction resets the trigger and looks up both renderers,
 * so it has to come before the time steps that use them. The fire is looked up apart from these,
 * at the moment it lights.
 */
#include "gameplay/potions/SimpleAnimationSpecialStrength.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/render/VectorRenderer.h"
#include "gameplay/avatar/Hero.h"
#include "gameplay/avatar/HeroHolder.h"

namespace {

Hero* currentHero(const engine::Handle<HeroHolder>& holder) {
    HeroHolder* h = holder.get();
    engine::GameObject* body = h ? h->CurrentHeroObject() : nullptr;
    return body ? body->getComponentInChildren<Hero>(true) : nullptr;
}

} // namespace

void SimpleAnimationSpecialStrength::setDirection(bool forward) {
    triggers_.setDirection(forward);
    // Both handles are cleared before the lookups, so a hero without a weapon, or no hero at all,
    // leaves nothing from the last play to tint.
    weaponImage = nullptr;
    heroImage = nullptr;
    HeroHolder* holder = heroHolder.get();
    engine::GameObject* body = holder ? holder->CurrentHeroObject() : nullptr;
    if (!body) return;
    heroImage = body->getComponentInChildren<engine::VectorRenderer>(true);
    if (Hero* hero = currentHero(heroHolder))
        if (engine::GameObject* attach = hero->WeaponAttachPoint.get())
            weaponImage = attach->getComponentInChildren<engine::VectorRenderer>(true);
}

void SimpleAnimationSpecialStrength::tintPart(engine::VectorRenderer* renderer,
                                              const engine::AnimationCurve& activation,
                                              std::shared_ptr<engine::Material>& copy, engine::Color from,
                                              engine::Color to, const engine::AnimationCurve& colour,
                                              float time) {
    if (renderer == nullptr) return;
    // Made on first use and kept for later plays. Weapon and hero each pass their own copy,
    // because they need different colours at the same time and one material would hold only the
    // colour written last.
    if (!copy && overlayMaterial) copy = std::make_shared<engine::Material>(*overlayMaterial);
    potionlook::switchOverlay(*renderer, activation, time, copy);
    if (!copy) return;
    lerpedColor = potionlook::tint(from, to, colour, time);
    // The colour goes to the copy and not to whatever fills the slot, so another overlay found
    // there keeps its own colour.
    potionlook::writeOverlayColour(copy.get(), lerpedColor);
}

void SimpleAnimationSpecialStrength::moveToTime(float time) {
    tintPart(weaponImage.get(), weaponActivationCurve, weaponOverlayMaterial, weaponColor01, weaponColor02,
             weaponColorLerpCurve, time);
    tintPart(heroImage.get(), heroActivationCurve, heroOverlayMaterial, heroColor01, heroColor02,
             heroColorLerpCurve, time);
    if (triggers_.passed(strengthTrigger, time)) powerUpWeapon();
    triggers_.advance(time);
}

void SimpleAnimationSpecialStrength::powerUpWeapon() {
    Hero* hero = currentHero(heroHolder);
    engine::GameObject* fire = hero ? hero->WeaponEffect() : nullptr;
    // Stored even when null, so the handle doesn't go on naming the fire of an earlier hero.
    weaponFireTemplate = fire;
    if (!fire) return;
    fire->setActive(true);
    if (auto* particles = fire->getComponentInChildren<engine::ParticleSystem>(true)) particles->play(true);
}
