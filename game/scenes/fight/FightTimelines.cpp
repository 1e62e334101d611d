#include "game/scenes/fight/FightTimelines.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/VectorRenderer.h"
#include "fx/animation/SimpleAnimator.h"
#include "game/scenes/Timeline.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/fight/FightEffects.h"
#include "game/scenes/fight/Playfield.h"
#include "game/scenes/widgets/Palette.h"
#include "gameplay/avatar/HeroHolder.h"
#include "gameplay/potions/SimpleAnimationSpecialIce.h"
#include "gameplay/potions/SimpleAnimationSpecialLightning.h"
#include "gameplay/potions/SimpleAnimationSpecialShield.h"
#include "gameplay/potions/SimpleAnimationSpecialStrength.h"
#include "gameplay/scenery/Enemy.h"
#include "gameplay/session/PlaytimeOverseer.h"

using engine::GameObject;
using fightcurves::eased;
using fightcurves::lines;

namespace {

// Where the potions' looks begin: the moment the drunk potion bursts.
constexpr float kLookStart = 0.7f;

engine::Color withAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

// An overlay switch: off, on from `from`, off again from `until`.
engine::AnimationCurve switchedOn(float from, float until = 100) {
    return lines({{0, 0}, {from - 0.001f, 0}, {from, 1}, {until - 0.001f, 1}, {until, 0}, {until + 1, 0}});
}

// Two frames of white on a struck enemy, then the picture as it was.
engine::AnimationCurve flash(float at) {
    return lines({{0, 0}, {at - 0.001f, 0}, {at, 1}, {at + 0.034f, 1}, {at + 0.035f, 0}});
}

SimpleAnimator* attack(GameObject* parent, const char* name, const PlayfieldParts& p, bool strong) {
    const float lunge = strong ? 3.2f : 2.4f;
    Timeline t(parent, name, 0.42f);
    t.moveX(p.heroMover, eased({{0, 0}, {0.12f, lunge}, {0.42f, 0}}))
        .moveX(p.enemyMover, eased({{0, 0}, {0.12f, 0}, {0.18f, strong ? 1.1f : 0.6f}, {0.42f, 0}}))
        .squash(p.enemyPop, eased({{0, 1}, {0.12f, 1}, {0.18f, 0.88f}, {0.32f, 1.04f}, {0.42f, 1}}),
                eased({{0, 1}, {0.12f, 1}, {0.18f, 1.1f}, {0.32f, 0.97f}, {0.42f, 1}}))
        .tint(p.enemyRenderer, strong ? palette::strength : engine::Color::white, flash(0.12f));
    if (strong) t.shake(2.0f, 0.3f, 0.12f);
    return t.animator();
}

SimpleAnimator* kill(GameObject* parent, const char* name, const PlayfieldParts& p, bool strong) {
    Timeline t(parent, name, 1.0f);
    t.moveX(p.heroMover, eased({{0, 0}, {0.12f, strong ? 3.2f : 2.6f}, {0.5f, 0}}))
        .tint(p.enemyRenderer, engine::Color::white,
              lines({{0, 0}, {0.119f, 0}, {0.12f, 1}, {0.5f, 1}, {0.51f, 0}}))
        .squash(p.enemyPop, eased({{0, 1}, {0.12f, 1}, {0.2f, 1.25f}, {0.5f, 0}, {1, 0}}),
                eased({{0, 1}, {0.12f, 1}, {0.2f, 0.75f}, {0.5f, 0}, {1, 0}}))
        .show(p.frozenEffect, lines({{0, 0}, {1, 0}}))
        .burst(p.enemyCentre, FightEffectIds::EnemyDefeat, 0.3f)
        .sound("EVENT_Enemy_Defeat", 0.12f);
    if (strong) t.shake(2.5f, 0.4f, 0.12f);
    return t.animator();
}

// A potion rises over the hero, swells and bursts.
Timeline& drink(Timeline& t, const PlayfieldParts& p) {
    t.show(p.potionIcon, lines({{0, 0}, {0.001f, 1}, {0.7f, 1}, {0.701f, 0}, {1.2f, 0}}))
        .moveY(p.potionIcon, eased({{0, 0}, {0.45f, 1.6f}, {0.7f, 1.8f}}))
        .scale(p.potionIcon, eased({{0, 0.2f}, {0.3f, 1.1f}, {0.55f, 1}, {0.7f, 1.5f}}))
        .sound("EVENT_Potion", 0.05f);
    return t;
}

} // namespace

void buildFightTimelines(const PlayfieldParts& p, PlaytimeOverseer& overseer) {
    GameObject* root = GameObject::create("Timelines", p.root);

    // The first entrance of a quest: the scene brightens, the hero walks in, the enemy drops in.
    {
        Timeline t(root, "IntroLong", 1.5f);
        t.alpha(p.nightVeil, lines({{0, 1}, {0.45f, 0}}))
            .moveX(p.heroMover, eased({{0, -7}, {0.7f, 0}}))
            .moveY(p.enemyMover, eased({{0, 14}, {0.6f, 14}, {1.05f, 0}}))
            .scale(p.enemyPop, lines({{0, 1}, {1, 1}}))
            .squash(p.enemyIdle, eased({{0, 1}, {1.05f, 1}, {1.15f, 1.18f}, {1.3f, 0.95f}, {1.5f, 1}}),
                    eased({{0, 1}, {1.05f, 1}, {1.15f, 0.8f}, {1.3f, 1.05f}, {1.5f, 1}}));
        overseer.introAnimation1 = t.animator();
    }
    // The short entrance after a replay or a continue: the enemy pops back to full size.
    {
        Timeline t(root, "IntroShort", 0.6f);
        t.alpha(p.nightVeil, lines({{0, 0}, {0.6f, 0}}))
            .alpha(p.redVeil, lines({{0, 0}, {0.6f, 0}}))
            .scale(p.enemyPop, eased({{0, 0}, {0.35f, 1.15f}, {0.6f, 1}}));
        overseer.introAnimation2 = t.animator();
    }
    overseer.attackAnimation = attack(root, "Attack", p, false);
    overseer.strengthAttackAnimation = attack(root, "StrengthAttack", p, true);
    overseer.killAnimation = kill(root, "Kill", p, false);
    overseer.strengthKillAnimation = kill(root, "StrengthKill", p, true);
    // A miss: the enemy leaps at the hero and the world flashes red.
    {
        Timeline t(root, "Fail", 1.1f);
        t.moveX(p.enemyMover, eased({{0, 0}, {0.25f, -5.5f}, {0.7f, 0}}))
            .moveY(p.enemyMover, eased({{0, 0}, {0.12f, 2}, {0.25f, 0}}))
            .moveX(p.heroMover, eased({{0, 0}, {0.22f, 0}, {0.32f, -1.6f}, {0.8f, 0}}))
            .alpha(p.redVeil, lines({{0, 0}, {0.22f, 0}, {0.3f, 0.35f}, {1.1f, 0}}));
        overseer.failAnimation = t.animator();
    }
    // A miss the shield takes: the bubble flares round the hero and the enemy bounces off.
    for (bool last : {true, false}) {
        Timeline t(root, last ? "ShieldAbsorbLast" : "ShieldAbsorb", 0.9f);
        t.moveX(p.enemyMover, eased({{0, 0}, {0.22f, -4.5f}, {0.3f, -3.8f}, {0.8f, 0}}))
            .show(p.heroShield,
                  lines({{0, 1}, {last ? 0.75f : 0.9f, 1}, {last ? 0.76f : 0.9f, last ? 0 : 1}}))
            .scale(p.heroShield, eased({{0, 0.6f}, {0.22f, 1.15f}, {0.4f, 1}}))
            // Whole, whatever the shield potion's fade-in left it at.
            .alpha(p.heroShieldRenderer, lines({{0, 1}, {0.9f, 1}}))
            .tint(p.enemyRenderer, palette::shield, flash(0.22f));
        (last ? overseer.failWithLastShieldAnimation : overseer.failWithMultipleShieldAnimation) =
            t.animator();
    }
    // The next enemy of a quest drops in.
    {
        Timeline t(root, "NewEnemy", 0.8f);
        t.scale(p.enemyPop, lines({{0, 1}, {0.8f, 1}}))
            .moveY(p.enemyMover, eased({{0, 12}, {0.4f, 0}}))
            .squash(p.enemyIdle, eased({{0, 1}, {0.4f, 1}, {0.5f, 1.18f}, {0.65f, 0.95f}, {0.8f, 1}}),
                    eased({{0, 1}, {0.4f, 1}, {0.5f, 0.8f}, {0.65f, 1.05f}, {0.8f, 1}}));
        overseer.newEnemyAnimation = t.animator();
    }
    // Between camps and quests the world fades to night and back.
    {
        Timeline t(root, "BackgroundTransition", 0.6f);
        t.alpha(p.nightVeil, lines({{0, 0}, {0.6f, 1}}));
        overseer.backgroundTransitionAnimation = t.animator();
    }
    // The enemy breathes while it waits.
    {
        Timeline t(root, "EnemyIdle", 1.6f);
        t.squash(p.enemyIdle, eased({{0, 1}, {0.8f, 1.03f}, {1.6f, 1}}),
                 eased({{0, 1}, {0.8f, 0.97f}, {1.6f, 1}}));
        t.animator()->loops = true;
        t.animator()->forwardSpeed = 1.5f;
        overseer.enemyIdleAnimator = t.animator();
        if (Enemy* enemy = p.root->getComponent<Enemy>()) enemy->EnemyIdleAnimation = t.animator();
    }
    // The four potions: drunk over the hero, then their looks from 0.7 s on.
    {
        // The weapon glows and catches fire, the hero flushes with strength.
        Timeline t(root, "PotionStrength", 1.2f);
        drink(t, p).shake(1.5f, 0.3f, 0.7f).sound("EVENT_Special_Strength", 0.7f);
        auto* look = t.object()->addComponent<SimpleAnimationSpecialStrength>();
        look->heroHolder = p.heroHolder;
        look->overlayMaterial = std::make_shared<engine::Material>();
        // The weapon keeps its glow until the strength wears off; the hero's flush passes.
        look->weaponActivationCurve = switchedOn(kLookStart);
        look->weaponColorLerpCurve = eased({{0, 0}, {kLookStart, 0}, {0.9f, 1}});
        look->weaponColor02 = withAlpha(palette::strength, 0.7f);
        look->heroActivationCurve = switchedOn(kLookStart, 1.15f);
        look->heroColorLerpCurve = eased({{0, 0}, {kLookStart, 0}, {0.85f, 1}, {1.15f, 0}});
        look->heroColor02 = withAlpha(palette::strength, 0.45f);
        look->strengthTrigger = kLookStart + 0.02f;
        overseer.specialStrengthAnimation = t.animator();
    }
    {
        // The bubble swells round the hero, who takes its violet for a moment.
        Timeline t(root, "PotionShield", 1.2f);
        drink(t, p)
            .show(p.heroShield, lines({{0, 0}, {0.7f, 0}, {0.701f, 1}, {1.2f, 1}, {1.201f, 0}}))
            .scale(p.heroShield, eased({{0, 0.4f}, {0.7f, 0.4f}, {0.95f, 1.15f}, {1.2f, 1}}))
            .sound("EVENT_Special_Shield", 0.7f);
        auto* look = t.object()->addComponent<SimpleAnimationSpecialShield>();
        look->shieldSpriteRenderer = p.heroShieldRenderer;
        look->shieldColorLerpCurve = eased({{0, 0}, {kLookStart, 0}, {0.9f, 1}});
        look->shieldColor01 = withAlpha(engine::Color::white, 0);
        look->shieldColor02 = engine::Color::white;
        look->heroHolder = p.heroHolder;
        look->overlayMaterial = std::make_shared<engine::Material>();
        look->heroActivationCurve = switchedOn(kLookStart, 1.15f);
        look->heroColorLerpCurve = eased({{0, 0}, {kLookStart, 0}, {0.85f, 1}, {1.15f, 0}});
        look->heroColor02 = withAlpha(palette::shield, 0.5f);
        overseer.specialShieldAnimation = t.animator();
    }
    {
        // The bolt strikes and the enemy flashes yellow twice, then settles back (to the ice
        // tint when it is frozen).
        Timeline t(root, "PotionLightning", 1.2f);
        drink(t, p)
            .show(p.lightningBolt, lines({{0, 0}, {0.7f, 0}, {0.701f, 1}, {1.0f, 1}, {1.001f, 0}}))
            .shake(2.0f, 0.35f, 0.7f)
            .sound("EVENT_Special_Lightning", 0.7f);
        auto* look = t.object()->addComponent<SimpleAnimationSpecialLightning>();
        look->targetImage = p.enemyRenderer;
        look->EnemyLightningMaterial = std::make_shared<engine::Material>();
        look->activationCurve = switchedOn(kLookStart, 1.1f);
        look->firstColorLerpCurve =
            lines({{0, 0}, {0.699f, 0}, {0.7f, 1}, {0.8f, 0.3f}, {0.9f, 1}, {1.2f, 1}});
        look->secondColorLerpCurve = lines({{0, 0}, {0.9f, 0}, {1.1f, 1}, {1.2f, 1}});
        look->color01 = withAlpha(palette::lightning, 0);
        look->color02 = withAlpha(palette::lightning, 0.9f);
        look->color03 = withAlpha(engine::Color::white, 0);
        overseer.specialLightningAnimation = t.animator();
    }
    {
        // The enemy pales to ice, stops, and the block closes over it; it thaws to a slow sway.
        Timeline t(root, "PotionIce", 1.2f);
        drink(t, p).sound("EVENT_Special_Ice", 0.7f);
        auto* look = t.object()->addComponent<SimpleAnimationSpecialIce>();
        look->targetImage = p.enemyRenderer;
        look->frozenEnemyEffect = p.frozenEffect;
        // The session driver's own overlay, so the tint it puts back after a pause is this one.
        look->EnemyOverlayMaterial = overseer.SVGOverlayMaterial;
        look->activationCurve = switchedOn(kLookStart);
        look->colorLerpCurve = eased({{0, 0}, {kLookStart, 0}, {1.0f, 1}});
        look->color01 = withAlpha(palette::ice, 0);
        look->color02 = overseer.iceOverlayColor;
        look->freezeTrigger = kLookStart + 0.05f;
        look->unFreezeTrigger = 1.15f;
        look->enemyIdleAnimator = overseer.enemyIdleAnimator;
        overseer.specialIceAnimation = t.animator();
    }
}
