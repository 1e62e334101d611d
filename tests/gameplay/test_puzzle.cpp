/*
 * Drives the target puzzle frame by frame through the fixture's boot, tap and step, and checks the
 * outcome in its state, its posted messages and its sounds. A run waits with the paddle at rest
 * until a first tap starts it; later taps hit or miss depending on whether the paddle is inside
 * the target's window. After a miss the run stays frozen until it is continued or started again.
 * Hooks and tuning values that shape a target are set before the start that chooses it. Later
 * tests cover taps on UI, coin payment, missing parts and the announcement made when the paddle
 * enters a window.
 */
#include "engine/core/ui/Image.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "tests/engine/UiKit.h"
#include "tests/gameplay/PuzzleFixture.h"

#include <gtest/gtest.h>

namespace {

using puzzletest::PuzzleTest;

TEST_F(PuzzleTest, StartWaitsWithTheFirstTargetAhead) {
    boot();
    EXPECT_FALSE(puzzle->started());
    EXPECT_FLOAT_EQ(puzzle->currentPaddlePoint(), 0.5f);
    EXPECT_GE(puzzle->currentTargetPoint(), 0.7f);
    EXPECT_LE(puzzle->currentTargetPoint(), 0.95f);
    EXPECT_TRUE(puzzle->currentlyMovingPositively());
    EXPECT_TRUE(puzzle->paddle->activeSelf());
    EXPECT_FALSE(puzzle->missIcon->activeSelf());
    EXPECT_FALSE(puzzle->splineMeshes[3]->gameObject()->activeSelf());
    // At the normal speed of 0.4 per second, a running paddle would cover 0.2 of the track in
    // these 30 frames, so an unchanged 0.5 shows that it really waits.
    step(30);
    EXPECT_FLOAT_EQ(puzzle->currentPaddlePoint(), 0.5f);
}

TEST_F(PuzzleTest, FirstTapOnlyStartsThePaddle) {
    boot();
    // Even with the paddle already inside the window.
    puzzle->minimumDistanceBetweenTargets = 0.0f;
    // The target was already placed during boot, so the shorter distance needs a new start to take
    // effect.
    puzzle->StartGameplay(true, true);
    tap();
    EXPECT_TRUE(puzzle->started());
    EXPECT_EQ(postCount(kPlayerStartedLevel), 1);
    EXPECT_EQ(postCount(kHitTarget), 0);
    EXPECT_EQ(postCount(kMissedTarget), 0);
    // An infinite taunt time means no taunt is due any more once the player has begun.
    EXPECT_EQ(puzzle->nextEnemyTauntTime(), engine::Mathf::infinity);
}

// A hit reverses the paddle, so the next target has to lie on the other side. It is placed between
// 0.05 and 0.2 below the old one: an old target at 0.7 leaves 0.05 to 0.5. The message carries a
// bool telling whether the hit was critical.
TEST_F(PuzzleTest, TapInsideTheWindowHitsAndTurnsTheNextTargetBehind) {
    boot();
    float old = puzzle->currentTargetPoint();
    startAndEnterWindow();
    tap();
    ASSERT_EQ(postCount(kHitTarget), 1);
    EXPECT_FALSE(std::any_cast<bool>(posts[std::string(kHitTarget)][0]));
    EXPECT_FALSE(puzzle->currentlyMovingPositively());
    EXPECT_GE(puzzle->currentTargetPoint(), 0.05f);
    EXPECT_LE(puzzle->currentTargetPoint(), old - 0.2f + 1e-5f);
    EXPECT_EQ(sounds.back(), "EVENT_Target_Hit_Normal");
    EXPECT_FALSE(puzzle->missed());
}

// The same tap is judged twice. With an area of 0 even a hit right after entering the window stays
// normal, with an area of 1 it is critical.
TEST_F(PuzzleTest, CriticalNearTheTargetOnlyWhenTheAreaIsSet) {
    for (const char* area : {"0", "1"}) {
        SCOPED_TRACE(area);
        setTuning("target hit area for critical hit", area);
        // The posts of the first pass must go, or the count of exactly one hit would fail in the
        // second.
        posts.clear();
        boot();
        startAndEnterWindow();
        tap();
        ASSERT_EQ(postCount(kHitTarget), 1);
        EXPECT_EQ(std::any_cast<bool>(posts[std::string(kHitTarget)][0]), std::string(area) == "1");
    }
    // The last pass ran with the area set to 1, so the latest sound is the critical one.
    EXPECT_EQ(sounds.back(), "EVENT_Target_Hit_Normal_Critical");
}

TEST_F(PuzzleTest, TapOutsideTheWindowMisses) {
    boot();
    // The first tap starts the run and the second is judged. The paddle is still near 0.5 while
    // the first target is at 0.7 or beyond, so the second tap falls short of the window.
    tap();
    tap();
    ASSERT_FALSE(puzzle->insideTarget());
    EXPECT_EQ(postCount(kMissedTarget), 1);
    EXPECT_TRUE(puzzle->missed());
    EXPECT_FALSE(puzzle->paddle->activeSelf());
    EXPECT_TRUE(puzzle->missIcon->activeSelf());
    EXPECT_EQ(sounds.back(), "EVENT_Target_Miss");
    // Frozen until restarted: further taps and frames do nothing.
    float p = puzzle->currentPaddlePoint();
    tap();
    step(10);
    EXPECT_EQ(postCount(kMissedTarget), 1);
    EXPECT_FLOAT_EQ(puzzle->currentPaddlePoint(), p);
    puzzle->Continue();
    EXPECT_FALSE(puzzle->missed());
    EXPECT_FALSE(puzzle->started());
    EXPECT_TRUE(puzzle->paddle->activeSelf());
}

TEST_F(PuzzleTest, PassingThroughTheWindowMissesPastTheFarEdge) {
    boot();
    tap();
    ASSERT_TRUE(stepUntil([this] { return puzzle->missed(); }));
    EXPECT_EQ(postCount(kMissedTarget), 1);
    EXPECT_GT(puzzle->currentPaddlePoint(), puzzle->partialSplineEnd());
    EXPECT_LT(puzzle->currentPaddlePoint(), 1.0f);
}

TEST_F(PuzzleTest, WithoutFailOnMissThePaddleTurnsAtTheEnds) {
    boot(false);
    tap();
    step(90); // 0.5 + 1.5 s × 0.4 passes t = 1
    EXPECT_EQ(postCount(kMissedTarget), 0);
    // The overshoot beyond 1 has been turned back into the track and the direction flipped,
    // without a miss being posted on the way.
    EXPECT_FALSE(puzzle->currentlyMovingPositively());
    EXPECT_LT(puzzle->currentPaddlePoint(), 1.0f);
}

TEST_F(PuzzleTest, WindowWidthFollowsEquipmentLevel) {
    for (int level : {0, 10}) {
        SCOPED_TRACE(level);
        // The level is captured by value because the hook is stored outside the loop and must not
        // refer to a loop variable that is gone.
        Puzzle::hooks().currentAvatarTotalPartLevel = [level] { return level; };
        boot();
        float half = puzzle->partialSplineEnd() - puzzle->currentTargetPoint();
        EXPECT_NEAR(half, level == 0 ? 0.0325f : 0.0475f, 0.001f);
        EXPECT_NEAR(window->partialSplineStart, puzzle->partialSplineStart(), 1e-6f);
    }
}

TEST_F(PuzzleTest, IceSlowsThePaddleDownToAFloor) {
    boot();
    EXPECT_FLOAT_EQ(puzzle->currentSpeed(), 0.4f);
    puzzle->ApplyIceSpecial();
    puzzle->ApplyIceSpecial();
    EXPECT_TRUE(puzzle->isIcy());
    // Two uses leave 0.49 of the speed, which is 0.7 times 0.7: the slowdowns multiply instead of
    // adding up.
    EXPECT_NEAR(puzzle->currentSpeed(), 0.4f * 0.49f, 1e-5f);
    EXPECT_TRUE(puzzle->splineMeshes[3]->gameObject()->activeSelf());
    EXPECT_EQ(puzzle->splineMeshes[0]->currentMesh()->colors[0].r, 141);
    for (int i = 0; i < 3; ++i)
        puzzle->ApplyIceSpecial();
    // Five uses at 0.7 each would leave about 0.168 of the speed, so the floor of 0.2 applies and
    // the paddle keeps moving at 0.08 per second.
    EXPECT_NEAR(puzzle->currentSpeed(), 0.4f * 0.2f, 1e-5f);
    // A continue keeps the ice, a fresh enemy clears it.
    puzzle->Continue();
    EXPECT_TRUE(puzzle->isIcy());
    puzzle->StartGameplay(true, true);
    EXPECT_FALSE(puzzle->isIcy());
    EXPECT_EQ(puzzle->splineMeshes[0]->currentMesh()->colors[0].r, 86);
}

TEST_F(PuzzleTest, PauseFreezesThePaddleAndTaps) {
    boot();
    tap();
    NotificationServer::instance().postNotification(kPuzzleShouldPause, std::any(true));
    float p = puzzle->currentPaddlePoint();
    // Without the pause this tap would count as a miss, as the paddle has not reached the window
    // yet.
    tap();
    step(10);
    EXPECT_FLOAT_EQ(puzzle->currentPaddlePoint(), p);
    EXPECT_EQ(postCount(kMissedTarget), 0);
    NotificationServer::instance().postNotification(kPuzzleShouldPause, std::any(false));
    step();
    EXPECT_GT(puzzle->currentPaddlePoint(), p);
}

// A coin chance of 1 would make a coin target certain, yet the tutorial enemy takes precedence.
// The second start reads the hook again, so the same chance then yields a coin target without
// another boot.
TEST_F(PuzzleTest, TrainingDummyTargetsAreAlwaysNormal) {
    setTuning("chance for coin target in quests", "1");
    Puzzle::hooks().isTutorialEnemy = [] { return true; };
    boot();
    EXPECT_EQ(puzzle->currentTargetType(), TargetType::Normal);
    Puzzle::hooks().isTutorialEnemy = [] { return false; };
    puzzle->StartGameplay(true, true);
    EXPECT_EQ(puzzle->currentTargetType(), TargetType::Coin);
}

TEST_F(PuzzleTest, EnemyTauntsWhileWaiting) {
    Puzzle::hooks().currentEnemyType = [] { return std::string("Bat"); };
    boot();
    // Eleven seconds at 60 frames each, with no tap, since taunts belong to the time before the
    // start.
    step(11 * 60);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "VO_Enemy_Bat_Taunt"), sounds.end());
}

} // namespace

namespace {

TEST_F(PuzzleTest, TapsOnUiAreIgnored) {
    uikit::eventSystem();
    auto* ui = uikit::canvas("HUD");
    // The image stretches over the canvas, so the tap lands on it wherever it is made. Once the
    // canvas is inactive the same tap reaches the puzzle.
    uikit::stretched(ui, "PotionButton")->addComponent<engine::Image>();
    boot();
    tap();
    EXPECT_FALSE(puzzle->started());
    EXPECT_EQ(postCount(kPlayerStartedLevel), 0);
    ui->setActive(false);
    tap();
    EXPECT_TRUE(puzzle->started());
}

TEST_F(PuzzleTest, CoinTargetsPayTheDriver) {
    struct Case {
        const char* chanceKey;
        const char* payKey;
        int pay;
        const char* sound;
    };
    for (const Case& c :
         {Case{"chance for coin target in quests", "coins for coin target", 5, "EVENT_Target_Hit_Coin"},
          Case{"chance for mega coin target in quests", "coins for mega coin target", 20,
               "EVENT_Target_Hit_MegaCoin"}}) {
        SCOPED_TRACE(c.payKey);
        EnvironmentController::reset();
        setTuning(c.chanceKey, "1");
        setTuning(c.payKey, std::to_string(c.pay));
        auto* driver = engine::GameObject::create("Overseer")->addComponent<PlaytimeOverseer>();
        boot();
        startAndEnterWindow();
        // The balance is read just before the tap, so the difference is the payment for this one
        // target.
        int before = driver->coinCount();
        tap();
        EXPECT_EQ(driver->coinCount(), before + c.pay);
        EXPECT_EQ(sounds.back(), c.sound);
        engine::destroy(driver->gameObject());
        // Gives the engine a frame to finish the removal before the next case creates its own
        // driver.
        step();
    }
}

} // namespace

namespace {

// The first call starts the run, the second misses because the paddle is still short of the
// window, and the third finds the run frozen and must not post another miss.
TEST_F(PuzzleTest, GhostTapActsAsATapButNotOnAFrozenRun) {
    boot();
    puzzle->GhostTap();
    EXPECT_TRUE(puzzle->started());
    puzzle->GhostTap();
    ASSERT_EQ(postCount(kMissedTarget), 1);
    puzzle->GhostTap();
    EXPECT_EQ(postCount(kMissedTarget), 1);
}

TEST_F(PuzzleTest, MissingPiecesAreLoggedAndTheRunStillWorks) {
    // Both parts are removed before boot so that the puzzle starts without them. Each absence is
    // logged, and the rules for starting and missing still apply.
    puzzle->spline = nullptr;
    puzzle->missIcon = nullptr;
    boot();
    EXPECT_TRUE(loggedError("spline is missing on Puzzle"));
    tap();
    tap();
    EXPECT_EQ(postCount(kMissedTarget), 1);
    EXPECT_TRUE(loggedError("missIcon is missing on Puzzle"));
}

TEST_F(PuzzleTest, TooShortSplineIsNotReadPastItsPoints) {
    // A cubic segment needs four control points. With two, the velocity is zero and the mesh logs
    // an error instead of indexing past the end.
    spline->points.resize(2);
    EXPECT_EQ(spline->GetVelocity(0.5f), engine::Vector3(0, 0, 0));
    spline->meshes.clear();
    puzzle->splineMeshes[0]->UpdateMesh(spline);
    EXPECT_TRUE(loggedError("fewer than four points"));
}

} // namespace

namespace {

using puzzletest::PuzzleTest;

// The tap is made from inside the notification itself, so the puzzle must already count the paddle
// as inside when it posts, and must cope with a hit that replaces the target during that call.
TEST_F(PuzzleTest, EnteringTheWindowIsAnnouncedOnceAndAStrikeThenHits) {
    boot();
    int entries = 0;
    NotificationServer::instance().addObserver(observer, kTestOMaticTargetEntered,
                                               Notification::SimpleAction([&] {
                                                   ++entries;
                                                   EXPECT_TRUE(puzzle->insideTarget());
                                                   puzzle->GhostTap();
                                               }));
    tap();
    // Three targets in a row, each struck the moment the paddle comes into its window.
    ASSERT_TRUE(stepUntil([&] { return postCount(kHitTarget) >= 3 || puzzle->missed(); }));
    EXPECT_FALSE(puzzle->missed());
    // Each entry is answered with a strike, so equal counts mean that no window was announced
    // twice.
    EXPECT_EQ(entries, postCount(kHitTarget));
    EXPECT_EQ(postCount(kMissedTarget), 0);
}

TEST_F(PuzzleTest, NothingButTheEntryIntoTheWindowIsAnnounced) {
    boot();
    int entries = 0;
    NotificationServer::instance().addObserver(observer, kTestOMaticTargetEntered,
                                               Notification::SimpleAction([&] { ++entries; }));
    step(30);
    EXPECT_EQ(entries, 0) << "no announcement while the paddle waits";
    tap();
    ASSERT_TRUE(stepUntil([&] { return puzzle->missed(); }));
    EXPECT_EQ(entries, 1) << "one entry, then the paddle passed through and missed";
}

} // namespace
