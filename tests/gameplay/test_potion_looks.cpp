// The potions' looks as timeline parts: overlay switching by the activation curve, tints, and
// the triggers that fire once per forward play.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/VectorRenderer.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/potions/SimpleAnimationSpecialIce.h"
#include "gameplay/potions/SimpleAnimationSpecialLightning.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Plays the ice and lightning looks by setting their time directly, without a session or a running
// animator. Each call to moveToTime evaluates the curves and applies the result to the enemy's
// renderer and to the material. The ice look also compares the new time with the one before to
// fire its freeze and thaw triggers, so the order of calls and the direction matter as much as the
// time itself.
class PotionLooksTest : public ::testing::Test {
protected:
    PotionLooksTest() {
        enemy = engine::GameObject::create("Enemy")->addComponent<engine::VectorRenderer>();
        idle = engine::GameObject::create("Idle")->addComponent<SimpleAnimator>();
        idle->forwardSpeed = 1.5f;
        frozen = engine::GameObject::create("Frozen");
        frozen->setActive(false);
        ice = engine::GameObject::create("Ice")->addComponent<SimpleAnimationSpecialIce>();
        ice->targetImage = enemy;
        ice->enemyIdleAnimator = idle;
        ice->frozenEnemyEffect = frozen;
        ice->EnemyOverlayMaterial = iceMaterial;
        // An activation of 1 from 0 to 3 keeps the overlay on throughout, and the tint moves from
        // start to end within the first second.
        ice->activationCurve = engine::AnimationCurve::constant(0, 3, 1);
        ice->colorLerpCurve = engine::AnimationCurve::linear(0, 0, 1, 1);
    }
    // Members are set up before the constructor's body runs, so the engine exists when the first
    // object is created there.
    engine::Engine engine;
    engine::VectorRenderer* enemy = nullptr;
    SimpleAnimator* idle = nullptr;
    engine::GameObject* frozen = nullptr;
    SimpleAnimationSpecialIce* ice = nullptr;
    std::shared_ptr<engine::Material> iceMaterial = std::make_shared<engine::Material>();
};

} // namespace

TEST_F(PotionLooksTest, IceFreezesAndThawsOnlyWhenAForwardPlayPassesItsTriggers) {
    ice->setDirection(true);
    ice->moveToTime(2.5f); // straight past both triggers: the first call fires nothing
    EXPECT_FLOAT_EQ(idle->forwardSpeed, 1.5f);
    EXPECT_EQ(enemy->overlayMaterial, iceMaterial);
    ice->setDirection(false);
    // Passes both trigger times in reverse; the idle speed must stay at the 1.5 given in the
    // fixture.
    for (float t : {2.5f, 1.5f, 0.5f})
        ice->moveToTime(t);
    EXPECT_FLOAT_EQ(idle->forwardSpeed, 1.5f) << "playing backwards fires nothing";

    ice->setDirection(true);
    // This first call gives the new play its starting time. The step to 1.2 then passes the
    // freeze, and the step to 2.2 passes the thaw.
    ice->moveToTime(0.5f);
    ice->moveToTime(1.2f);
    EXPECT_FLOAT_EQ(idle->forwardSpeed, 0) << "frozen";
    EXPECT_TRUE(frozen->activeSelf());
    ice->moveToTime(2.2f);
    // The thaw sets a fixed speed and does not bring back the one from before the freeze.
    EXPECT_FLOAT_EQ(idle->forwardSpeed, SimpleAnimationSpecialIce::kThawedIdleSpeed);
    EXPECT_EQ(iceMaterial->getColor("_OverlayCol"), ice->color02);
}

TEST_F(PotionLooksTest, AnActivationOfExactlyAHalfRemovesTheOverlay) {
    // A half can be held exactly in a float, so this tests the boundary itself: the overlay needs
    // an activation above 0.5.
    ice->activationCurve = engine::AnimationCurve::constant(0, 3, 0.5f);
    // Set beforehand so that a null result proves a removal, not just that nothing was applied.
    enemy->overlayMaterial = iceMaterial;
    ice->setDirection(true);
    ice->moveToTime(0.3f);
    EXPECT_EQ(enemy->overlayMaterial, nullptr);
}

TEST_F(PotionLooksTest, LightningFlashesAndSettlesBackToTheEnemysOwnLook) {
    auto* lightning =
        engine::GameObject::create("Lightning")->addComponent<SimpleAnimationSpecialLightning>();
    auto flash = std::make_shared<engine::Material>();
    lightning->targetImage = enemy;
    lightning->EnemyLightningMaterial = flash;
    // At 0.2 the curve gives 0.8, above a half, so the flash is on; at 1.0 it gives 0 and the
    // flash is off.
    lightning->activationCurve = engine::AnimationCurve::linear(0, 1, 1, 0); // on, then off
    // The two colour curves take turns, the first up to 0.5 and the second from there to 1. At 1.0
    // the second is complete, so the colour ends on color03.
    lightning->firstColorLerpCurve = engine::AnimationCurve::linear(0, 0, 0.5f, 1);
    lightning->secondColorLerpCurve = engine::AnimationCurve::linear(0.5f, 0, 1, 1);
    lightning->moveToTime(0.2f);
    EXPECT_EQ(enemy->overlayMaterial, flash);
    lightning->moveToTime(1.0f);
    EXPECT_EQ(enemy->overlayMaterial, nullptr) << "a thawed enemy loses the flash";
    EXPECT_EQ(lightning->finalLerpColor, lightning->color03);
}
