// Potions in a fight: one is spent, the puzzle freezes while its animation plays, then the
// effect applies. Also the potion looks of the enemy and the hero, put back after a continue and
// cleared when a quest's first puzzle starts.
#include "engine/core/GameObject.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/render/VectorRenderer.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/audio/SoundController.h"
#include "gameplay/avatar/Hero.h"
#include "gameplay/avatar/HeroHolder.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/session/PlaytimeOverseer.h"

#include <algorithm>

namespace {

// Each potion use runs in two halves around a timeline: useSpecialAbility takes the potion from
// stock and pauses the puzzle, and the completion it hands to the animation or delay calls
// applyPotion, then the caller's callback, then unpauses. applyPotion changes the fight numbers
// the driver keeps, damage per hit, shields and hits on the enemy, and passes strength, shield and
// ice on to the active puzzle. The looks are kept apart from those numbers, so turnEffectsBackOn
// can rebuild them from the state that remains, while the two reset methods strip them without
// changing damage or shields.
constexpr std::string_view kStrengthLoop = potionFacts(SpecialAbilityType::Strength)->loopSound;
constexpr std::string_view kShieldLoop = potionFacts(SpecialAbilityType::Shield)->loopSound;
constexpr std::string_view kIceLoop = potionFacts(SpecialAbilityType::Ice)->loopSound;

} // namespace

// The table follows the index order of potionIndex: strength, shield, lightning, ice. Reordering
// one without the other would play the wrong animation. A kind without an index gets the static
// empty handle, which keeps the returned reference valid after the call.
const engine::Handle<SimpleAnimator>& PlaytimeOverseer::potionAnimation(SpecialAbilityType kind) const {
    static const engine::Handle<SimpleAnimator> none;
    static constexpr PerPotion<engine::Handle<SimpleAnimator> PlaytimeOverseer::*> kAnimations{
        &PlaytimeOverseer::specialStrengthAnimation, &PlaytimeOverseer::specialShieldAnimation,
        &PlaytimeOverseer::specialLightningAnimation, &PlaytimeOverseer::specialIceAnimation};
    const auto index = potionIndex(kind);
    return index ? this->*kAnimations[*index] : none;
}

void PlaytimeOverseer::useSpecialAbility(SpecialAbilityType specialAbility, float delay,
                                         Completion completeCallback) {
    // Payment comes first, so a potion the player does not own never pauses the puzzle or starts
    // an animation. The callback still runs, so a caller waiting on it is not left hanging.
    if (!updateSpecialAbility(specialAbility, -1)) {
        if (completeCallback) completeCallback();
        return;
    }
    SessionPuzzle* puzzle = activePuzzle_.get();
    if (puzzle) puzzle->setPaused(true);
    // The completion runs later, when the driver may already be gone, so it holds a handle instead
    // of a bare pointer. In that case neither the effect nor the callback runs.
    auto finish = [self = engine::Handle<PlaytimeOverseer>(this), specialAbility,
                   done = std::move(completeCallback)] {
        PlaytimeOverseer* me = self.get();
        if (!me) return;
        me->applyPotion(specialAbility);
        if (done) done();
        // The puzzle is looked up again instead of reusing the earlier pointer, since the effect
        // or the callback may have replaced it. Unpausing comes last so that play resumes only
        // after both are done.
        if (SessionPuzzle* p = me->activePuzzle_.get()) p->setPaused(false);
    };
    // A scene without this animation still honours the delay and then applies the effect through
    // the same completion.
    if (SimpleAnimator* animation = potionAnimation(specialAbility).get()) {
        animation->moveToFront();
        animation->restartAfterDelay(delay, true, finish);
    } else {
        AnimationHelper::playAfterDelay(this, delay, finish);
    }
}

void PlaytimeOverseer::applyPotion(SpecialAbilityType kind) {
    SessionPuzzle* puzzle = activePuzzle_.get();
    switch (kind) {
    case SpecialAbilityType::Strength:
        // Doubling stacks: from 1, two strength potions give 2 and then 4 damage per hit.
        damagePerHit_ *= 2;
        if (puzzle) puzzle->ApplyStrengthSpecial();
        playLoop(kStrengthLoop, kStrengthLoop);
        return;
    case SpecialAbilityType::Shield:
        ++shieldsActive_;
        if (puzzle) puzzle->ApplyShieldSpecial();
        playLoop(kShieldLoop, kShieldLoop);
        return;
    case SpecialAbilityType::Lightning: {
        // Level 0 means there is no enemy to hurt, and it would also be the divisor of the
        // progress fraction below.
        if (currentLevel_ <= 0) return;
        const int damage = EnvironmentController::intForKey(kLightningPotionDamageAmountKey);
        // A negative tuning value counts as 0, and the total is capped at the enemy's hit points.
        // With level 10, 7 hits landed and a damage of 5, the sum 12 becomes 10, so the progress
        // posted is 1.0 and the enemy falls.
        hitsInCurrentLevel_ = std::min(hitsInCurrentLevel_ + std::max(damage, 0), currentLevel_);
        NotificationServer::instance().postNotification(
            kProgressDidChange,
            std::any(static_cast<float>(hitsInCurrentLevel_) / static_cast<float>(currentLevel_)));
        if (hitsInCurrentLevel_ >= currentLevel_) {
            // Only the sound waits 0.2 seconds; the level completes at once, still inside the
            // potion's completion and so before its callback.
            AnimationHelper::playAfterDelay(this, 0.2f, [this] {
                playSound(SoundController::getWeaponSpecificSoundEventKey("EVENT_Attack_"));
            });
            LevelDidComplete();
        }
        return;
    }
    case SpecialAbilityType::Ice:
        if (puzzle) puzzle->ApplyIceSpecial();
        playLoop(kIceLoop, kIceLoop);
        return;
    }
}

// Works from the state that is still in force: the puzzle's own icy flag for the enemy, and damage
// above 1 for the hero's weapon. Shields are not handled here.
void PlaytimeOverseer::turnEffectsBackOn() {
    SessionPuzzle* puzzle = activePuzzle_.get();
    if (puzzle && puzzle->isIcy()) {
        if (SVGOverlayMaterial) SVGOverlayMaterial->setColor("_OverlayCol", iceOverlayColor);
        if (engine::VectorRenderer* enemy = enemySVGRenderer.get())
            enemy->overlayMaterial = SVGOverlayMaterial;
        if (engine::GameObject* frozen = enemyFrozenEffect.get()) {
            // The effect object is activated before its particles are started, the reverse of the
            // order used when the enemy is reset.
            frozen->setActive(true);
            if (auto* particles = frozen->getComponentInChildren<engine::ParticleSystem>(true))
                particles->play();
        }
        if (SimpleAnimator* idle = enemyIdleAnimator.get()) idle->forwardSpeed = 1.5f;
        playLoop(kIceLoop, kIceLoop);
    }
    if (damagePerHit_ > 1) {
        if (HeroHolder* holder = hero.get())
            if (engine::GameObject* body = holder->CurrentHeroObject())
                if (Hero* h = body->getComponentInChildren<Hero>(true))
                    if (engine::GameObject* effect = h->WeaponEffect()) effect->setActive(true);
        playLoop(kStrengthLoop, kStrengthLoop);
    }
}

void PlaytimeOverseer::clearPotionLooks() {
    resetEnemyAfterSpecial();
    resetPlayerAfterSpecial();
}

void PlaytimeOverseer::resetEnemyAfterSpecial() {
    if (SimpleAnimator* idle = enemyIdleAnimator.get()) idle->forwardSpeed = 1.5f;
    if (engine::VectorRenderer* enemy = enemySVGRenderer.get()) enemy->overlayMaterial = nullptr;
    if (engine::GameObject* frozen = enemyFrozenEffect.get()) {
        if (auto* particles = frozen->getComponentInChildren<engine::ParticleSystem>(true))
            particles->stop(true);
        frozen->setActive(false);
    }
}

// Each link from holder to body to hero is needed to reach the next, so a missing one is logged
// and ends the reset. The weapon overlay and the weapon effect are independent: if one is missing,
// the other is still cleared.
void PlaytimeOverseer::resetPlayerAfterSpecial() {
    HeroHolder* holder = hero.get();
    if (!holder) {
        TDebug::LogError("[PlaytimeOverseer] 'hero' variable is null");
        return;
    }
    engine::GameObject* body = holder->CurrentHeroObject();
    if (!body) {
        TDebug::LogError("[PlaytimeOverseer] 'hero.CurrentHeroObject' variable is null");
        return;
    }
    Hero* currentHero = body->getComponentInChildren<Hero>(true);
    if (!currentHero) {
        TDebug::LogError("[PlaytimeOverseer] 'currentHero' variable is null");
        return;
    }
    engine::VectorRenderer* weapon = nullptr;
    if (engine::GameObject* attach = currentHero->WeaponAttachPoint.get())
        weapon = attach->getComponentInChildren<engine::VectorRenderer>(true);
    if (weapon)
        weapon->overlayMaterial = nullptr;
    else
        TDebug::LogError("[PlaytimeOverseer] 'weaponSVGRenderer' variable is null");
    if (engine::GameObject* effect = currentHero->WeaponEffect())
        effect->setActive(false);
    else
        TDebug::LogError("[PlaytimeOverseer] 'weaponEffect' variable is null");
}
