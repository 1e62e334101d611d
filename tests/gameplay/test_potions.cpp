// Potions in a fight: one spent, the puzzle frozen while the animation plays, then the effect;
// and the looks put back after a continue and cleared when a quest starts.

#include "engine/core/render/Material.h"
#include "engine/core/render/VectorRenderer.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "tests/gameplay/SessionFixture.h"

using sessiontest::questOf;

namespace {

// Runs potions through the driver in a real fight and checks the stock, the puzzle, the enemy's
// health and the looks. The fixture boots past the training with two potions of each kind and a
// lightning damage of 3. A drunk potion is spent at once and pauses the puzzle, and its effect and
// callback come after the delay, which is why drink() also runs the clock. Stage levels double as
// health, so the numbers given to start() decide how many hits an enemy takes.
class PotionTest : public sessiontest::SessionTest {
protected:
    int callbacks = 0;
    engine::VectorRenderer* enemyLook = nullptr;
    engine::GameObject* frozen = nullptr;

    PotionTest() {
        pastTutorial();
        auto* enemy = engine::GameObject::create("Enemy");
        enemyLook = enemy->addComponent<engine::VectorRenderer>();
        frozen = engine::GameObject::create("Frozen", enemy);
        frozen->setActive(false);
        // The driver needs the renderer, the frozen effect and the overlay material to put the ice
        // look on the enemy or take it off; no hero is wired here.
        overseer->enemySVGRenderer = enemyLook;
        overseer->enemyFrozenEffect = frozen;
        overseer->SVGOverlayMaterial = std::make_shared<engine::Material>();
        boot();
        for (SpecialAbilityType kind : {SpecialAbilityType::Strength, SpecialAbilityType::Shield,
                                        SpecialAbilityType::Lightning, SpecialAbilityType::Ice})
            overseer->updateSpecialAbility(kind, 2);
        setTuning(kLightningPotionDamageAmountKey, "3");
    }

    void start(std::vector<int> levels) {
        overseer->startNewSession(questOf(std::move(levels)), true);
        runFor(1.2f);
    }
    // Drinks and waits for the animation (none is set, so it ends on the frame after its delay).
    void drink(SpecialAbilityType kind) {
        overseer->useSpecialAbility(kind, 0.5f, [this] { ++callbacks; });
        runFor(0.6f);
    }
    // Reads the payload of the latest progress message. At least one must have been posted, since
    // back() on an empty list is undefined.
    float lastProgress() { return std::any_cast<float>(posts[std::string(kProgressDidChange)].back()); }
};

} // namespace

TEST_F(PotionTest, StrengthDoublesEachTimeUntilTheNextEnemy) {
    start({20, 20});
    drink(SpecialAbilityType::Strength);
    drink(SpecialAbilityType::Strength);
    EXPECT_EQ(overseer->specialStrengthCount(), 0);
    // The puzzle counts two doublings, so a hit does 2 * 2 = 4 damage. One hit and then four more
    // make 20, which is exactly the first enemy's health.
    EXPECT_EQ(puzzle->strength, 2);
    EXPECT_EQ(callbacks, 2);
    hit();
    EXPECT_EQ(overseer->hitsInCurrentLevel(), 4);
    for (int i = 0; i < 4; ++i)
        hit();
    runFor(4);
    EXPECT_EQ(overseer->currentLevelIndexInQuest(), 1);
    hit();
    EXPECT_EQ(overseer->hitsInCurrentLevel(), 1) << "the next enemy starts at normal damage";
}

TEST_F(PotionTest, AnEmptyStockChangesNothingButStillAnswers) {
    start({5});
    overseer->useSpecialAbility(SpecialAbilityType::Ice, 0.5f, [this] { ++callbacks; });
    // Drunk while the first is still playing: it is accepted too, so both ice potions are spent
    // and the puzzle stays paused until they are done.
    overseer->useSpecialAbility(SpecialAbilityType::Ice, 0.5f, [this] { ++callbacks; });
    EXPECT_TRUE(puzzle->paused);
    runFor(0.6f);
    EXPECT_FALSE(puzzle->paused);
    EXPECT_EQ(overseer->specialIceCount(), 0);
    const int applied = puzzle->ice;
    overseer->useSpecialAbility(SpecialAbilityType::Ice, 0.5f, [this] { ++callbacks; });
    EXPECT_FALSE(puzzle->paused) << "a refused potion does not freeze the puzzle";
    // The third call has no stock to draw on, yet its callback runs at once, without any time
    // passing. A caller waiting for the answer is therefore not left hanging.
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(puzzle->ice, applied);
}

TEST_F(PotionTest, LightningMovesTheBarAndFinishesAWeakEnemyEvenWhilePaused) {
    start({10, 2});
    drink(SpecialAbilityType::Lightning);
    EXPECT_EQ(overseer->hitsInCurrentLevel(), 3);
    // Three damage out of ten moves the bar to 0.3.
    EXPECT_FLOAT_EQ(lastProgress(), 0.3f);
    EXPECT_EQ(overseer->consecutiveCriticalHits(), 0);
    EXPECT_EQ(overseer->targetsHitSinceLastProgression(), 0) << "lightning is not the player's damage";

    // Seven hits on top of the three from lightning make ten and bring on the second enemy.
    for (int i = 0; i < 7; ++i)
        hit();
    runFor(4);
    ASSERT_EQ(overseer->currentLevel(), 2);
    // Lightning must reach the enemy through the driver even when the puzzle is paused. Its damage
    // of 3 exceeds the health of 2, so a second level transition starts.
    puzzle->setPaused(true);
    drink(SpecialAbilityType::Lightning);
    EXPECT_EQ(postCount(kLevelTransitionStart), 2) << "the second enemy fell to the lightning";
}

TEST_F(PotionTest, AShieldDrunkOnTheFirstEnemyStillAbsorbsAMissOnTheThird) {
    start({1, 1, 1});
    drink(SpecialAbilityType::Shield);
    EXPECT_EQ(overseer->shieldsActive(), 1);
    // Each enemy has one health, so one hit ends a stage. The shield has to survive both changes
    // of enemy, unlike the strength bonus, which ends with the enemy.
    for (int stage = 0; stage < 2; ++stage) {
        hit();
        runFor(4);
    }
    ASSERT_EQ(overseer->currentLevelIndexInQuest(), 2);
    miss();
    runFor(2);
    // The miss uses up the shield instead of ending the session.
    EXPECT_EQ(overseer->shieldsActive(), 0);
    EXPECT_EQ(gameOvers, 0);
    EXPECT_EQ(postCount(kSessionDidEnd), 0);
}

TEST_F(PotionTest, AContinueFreezesTheEnemyAgainAndANewQuestThawsIt) {
    // These limits are set so that a level 10 enemy that has not been hit still leads to the offer
    // to continue.
    setTuning("min level to offer continue", "1");
    setTuning("max enemy heath percent to offer continue", "1");
    start({10});
    drink(SpecialAbilityType::Ice);
    ASSERT_TRUE(puzzle->isIcy());
    miss();
    runFor(2);
    ASSERT_TRUE(wasShown("ContinuePanel"));
    overseer->continueSession();
    runFor(2);
    EXPECT_TRUE(frozen->activeSelf());
    EXPECT_EQ(enemyLook->overlayMaterial, overseer->SVGOverlayMaterial);

    // A new quest must clear both parts of the ice look, the effect object and the overlay, or the
    // next enemy would start out frozen.
    start({3});
    EXPECT_FALSE(frozen->activeSelf());
    EXPECT_EQ(enemyLook->overlayMaterial, nullptr);
    // Without a hero in this scene, clearing the hero's looks names what is missing.
    EXPECT_TRUE(loggedError("'hero' variable is null"));
}
