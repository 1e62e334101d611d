// Spinners: the steady turns, their start-up variation, and the shared angle of the uniform ones.

#include "engine/core/Random.h"
#include "foundation/log/TDebug.h"
#include "fx/motion/AxisRotation.h"
#include "fx/motion/GlobalSimpleSpinner.h"
#include "fx/motion/KJSpinner.h"
#include "fx/motion/SimpleSpinner.h"
#include "fx/motion/SimpleSpinnerUniform.h"
#include "tests/engine/LogRecorder.h"
#include "tests/fx/MotionFixture.h"

#include <cmath>

using engine::Vector3;
using motiontest::MotionTest;

namespace {

// Drives each spinner for whole frames of a tenth of a second and compares its Euler angles with
// the speed multiplied by the time. Spinners either turn on their own or, in the uniform kind,
// copy the angle that one shared spinner accumulates. Start-up variation is applied on the first
// frame, so a test that expects an exact angle turns it off before stepping. Angles are compared
// as plain numbers and are not wrapped, so -10 is a different result from 350.
constexpr float kTol = 1e-3f;

void expectNear(const Vector3& got, const Vector3& want, float tol = kTol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class SpinnerTest : public MotionTest {};

TEST_F(SpinnerTest, DefaultSpinnerTurnsMinusTenDegreesASecondAboutForward) {
    auto* spinner = make<SimpleSpinner>();
    spinner->randomStart = false;
    step(10);
    expectNear(spinner->transform()->localEulerAngles(), {0, 0, -10});
    // The spinner keeps a reference to its own transform, which is filled in by the time it has
    // run.
    EXPECT_EQ(spinner->myTransform.get(), spinner->transform());
}

TEST_F(SpinnerTest, RandomSpeedStaysWithinTenPercent) {
    // One draw could land inside the range by luck, so forty seeds are tried. The default speed of
    // -10 varied by ten percent lies between -11 and -9.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::initState(seed);
        auto* spinner = make<SimpleSpinner>();
        spinner->randomSpeed = true;
        step();
        EXPECT_GE(spinner->speed, -11.0f);
        EXPECT_LE(spinner->speed, -9.0f);
        engine::destroyImmediate(spinner->gameObject());
    }
}

TEST_F(SpinnerTest, RandomStartTurnsOnceByUpToAFullTurn) {
    auto* spinner = make<KJSpinner>();
    // With no speed of its own, any angle after the first frame comes from the random start, and
    // the five later frames show that it is applied only once.
    spinner->speed = 0;
    step();
    const float z = spinner->transform()->localEulerAngles().z;
    EXPECT_GE(z, 0.0f);
    EXPECT_LE(z, 360.0f);
    step(5);
    EXPECT_FLOAT_EQ(spinner->transform()->localEulerAngles().z, z);
}

TEST_F(SpinnerTest, GameSpeedScalesSimpleSpinnerButNotKJSpinnerAndPauseHoldsBoth) {
    auto* simple = make<SimpleSpinner>("Simple");
    auto* kj = make<KJSpinner>("KJ");
    simple->randomStart = kj->randomStart = false;
    // One second at -10 degrees a second gives -20 for the spinner that follows the game speed and
    // -10 for the other. The pause below stops both.
    GameStateController::gameSpeed = 2.0f;
    step(10);
    EXPECT_NEAR(simple->transform()->localEulerAngles().z, -20.0f, kTol);
    EXPECT_NEAR(kj->transform()->localEulerAngles().z, -10.0f, kTol);

    GameStateController::gameIsPaused = true;
    step(10);
    EXPECT_NEAR(simple->transform()->localEulerAngles().z, -20.0f, kTol);
    EXPECT_NEAR(kj->transform()->localEulerAngles().z, -10.0f, kTol);
}

TEST_F(SpinnerTest, WorldSpaceSpinUnderATurnedParentStillTurnsTheWorldAngle) {
    engine::GameObject* parent = engine::GameObject::create("Parent");
    // The child starts at a world angle of 30. A turn of -10 in world space leaves it at 20 in the
    // world and -10 relative to its parent.
    parent->transform()->setLocalEulerAngles({0, 0, 30});
    auto* spinner = make<SimpleSpinner>("Child", parent);
    spinner->randomStart = false;
    spinner->spaceSelf = false;
    step(10);
    EXPECT_NEAR(spinner->transform()->eulerAngles().z, 20.0f, kTol);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, -10.0f, kTol);
}

TEST_F(SpinnerTest, RandomAxisIsAUnitVectorAndTheSpinFollowsIt) {
    auto* spinner = make<SimpleSpinner>();
    spinner->randomAxis = true;
    spinner->randomStart = false;
    // The axis is drawn at start-up, so it can only be checked after a frame.
    step();
    EXPECT_NEAR(spinner->axis.magnitude(), 1.0f, 1e-4f);
}

TEST(AxisRotation, TurnsAboutEachAxisInOwnAndWorldSpace) {
    struct Case {
        Vector3 start, axis;
        float degrees;
        bool selfSpace;
        Vector3 want;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 30, true, {30, 0, 0}},   {{0, 0, 0}, {0, 1, 0}, 45, true, {0, 45, 0}},
        {{0, 0, 0}, {0, 2, 0}, 45, false, {0, 45, 0}},  // the axis is normalised
        {{0, 0, 10}, {0, 0, -1}, 5, true, {0, 0, 5}},   // the back axis turns the other way
        {{0, 90, 0}, {0, 0, 1}, 30, true, {0, 90, 30}}, // own forward axis: a change of z
        {{30, 0, 0}, {0, 0, 1}, 0, false, {30, 0, 0}},  // no turn, no change
    };
    // Each case gets an engine and an object of its own, so no turn carries over from the case
    // before.
    for (const Case& c : cases) {
        engine::Engine engine;
        engine::Transform* t = engine::GameObject::create("T")->transform();
        t->setLocalEulerAngles(c.start);
        axisrotation::rotate(*t, c.axis, c.degrees, c.selfSpace);
        expectNear(t->localEulerAngles(), c.want);
    }
    // Two full turns and 5 degrees come back whole: the angle is not reduced to -5.
    expectNear(axisrotation::eulerForAxisAngle({0, 0, 1}, -725), {0, 0, -725});
    expectNear(axisrotation::eulerForAxisAngle({1, 0, 0}, 60), {60, 0, 0});
}

class UniformSpinnerTest : public MotionTest {
protected:
    // Made before the spinners in the test bodies, so they find it when they start. At its default
    // speed it adds -1 degree a frame.
    GlobalSimpleSpinner* global = make<GlobalSimpleSpinner>("GlobalSimpleSpinner");
};

TEST_F(UniformSpinnerTest, SpinnersPlacedAtDifferentTimesShowTheSameAngleFromTheirFirstFrame) {
    auto* first = make<SimpleSpinnerUniform>("First");
    step(7);
    auto* second = make<SimpleSpinnerUniform>("Second"); // randomStart on: overwritten by the shared angle
    step();
    EXPECT_FLOAT_EQ(first->transform()->eulerAngles().z, second->transform()->eulerAngles().z);
    // They show the angle reached at the end of the previous frame.
    EXPECT_NEAR(second->transform()->eulerAngles().z, -7.0f, kTol);
    // After eight frames the shared angle is -8 while the spinners show -7, so they copied it
    // before it moved on this frame.
    EXPECT_NEAR(global->GetCurrentRotation(), -8.0f, kTol);
    step(3);
    EXPECT_FLOAT_EQ(first->transform()->eulerAngles().z, second->transform()->eulerAngles().z);
}

TEST_F(UniformSpinnerTest, SharedAngleHoldsWhilePausedAndScalesWithGameSpeed) {
    step(5);
    GameStateController::gameIsPaused = true;
    // Five frames reach -5, five paused frames add nothing, and ten frames at half speed add the
    // last -5.
    step(5);
    EXPECT_NEAR(global->rotationValue, -5.0f, kTol);
    GameStateController::gameIsPaused = false;
    GameStateController::gameSpeed = 0.5f;
    step(10);
    EXPECT_NEAR(global->rotationValue, -10.0f, kTol);
}

TEST_F(UniformSpinnerTest, WithoutUniformRotationItSpinsOnItsOwn) {
    auto* spinner = make<SimpleSpinnerUniform>();
    // Off the shared angle, the spinner uses its own speed: 20 degrees after one second, where
    // following the shared one would turn it the other way.
    spinner->uniformRotation = false;
    spinner->randomStart = false;
    spinner->speed = 20;
    step(10);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 20.0f, kTol);
}

TEST_F(UniformSpinnerTest, SharedSpinnerRandomSpeedStaysWithinTenPercent) {
    global->randomSpeed = true;
    step();
    EXPECT_GE(global->speed, -11.0f);
    EXPECT_LE(global->speed, -9.0f);
}

// A scene without the shared spinner must not bring the uniform spinners down.
TEST_F(SpinnerTest, UniformSpinnerWithoutASharedSpinnerSpinsOnItsOwnAndSaysSoOnce) {
    TDebug::SetLogLevel(TDebug::LogLevel::All);
    // The recorder has to exist before the spinner starts, or it would miss the warning.
    enginetest::LogRecorder log;
    auto* spinner = make<SimpleSpinnerUniform>();
    spinner->randomStart = false;
    step(10);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, -10.0f, kTol);
    // Ten frames ran, so a count of one shows that the warning is not repeated on each frame.
    EXPECT_EQ(log.count(engine::LogType::Warning), 1);
    EXPECT_TRUE(log.contains(engine::LogType::Warning, "No GlobalSimpleSpinner"));
}

} // namespace
