// Floats, curve-driven moves and the pulse, and how each treats a Low-quality device.

#include "engine/core/AnimationCurve.h"
#include "fx/motion/AttentionAnimation.h"
#include "fx/motion/KJFloaty.h"
#include "fx/motion/KJFloatyNoRotation.h"
#include "fx/motion/KJWingFlappy.h"
#include "fx/motion/Pulsate.h"
#include "fx/motion/SimpleMover.h"
#include "fx/motion/SimpleRotator.h"
#include "tests/fx/MotionFixture.h"

#include <cmath>

using engine::AnimationCurve;
using engine::Vector3;
using motiontest::MotionTest;
using Quality = DeviceInfo::QualityLevel;

namespace {

// The shared sine table steps by a quarter of a degree.
constexpr float kLutTol = 0.005f;

// Compares component by component, so a failure names the axis that is off. The default tolerance
// suits curve results, while sine-driven values need the wider kLutTol.
void expectNear(const Vector3& got, const Vector3& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class FloatyTest : public MotionTest {
protected:
    // Turns off the random variation before the first frame, so the float starts at phase 0 with
    // its plain rates and the tests can predict it. The position set here becomes the centre of
    // the float.
    template <class T> T* floaty(Vector3 at) {
        auto* f = make<T>("Floaty");
        f->randomTweakage = false;
        f->transform()->setLocalPosition(at);
        return f;
    }
};

TEST_F(FloatyTest, UntweakedDefaultsMoveEachAxisBySineOfTimeFromTheStartPosition) {
    auto* f = floaty<KJFloaty>({2, 3, 4});
    f->rotationSpeed = 2;
    f->rotationMagnitude = 10;
    f->transform()->setLocalEulerAngles({5, 6, 7});
    for (int frame = 1; frame <= 12; ++frame) {
        step();
        // A float advances its phase before it shows it, so frame n shows time n * kFrame. The
        // curve-driven movers further down show first and advance afterwards, which puts them one
        // frame behind this.
        const float t = frame * kFrame, s = std::sin(t);
        expectNear(f->transform()->localPosition(), {2 + s, 3 + s, 4 + s}, kLutTol);
        // The table's error grows with the amplitude: a swing of 10 degrees allows 10 * 0.005 =
        // 0.05. Speed 2 doubles the time inside the sine, and x and y keep their placed 5 and 6.
        expectNear(f->transform()->localEulerAngles(), {5, 6, 10 * std::sin(2 * t)}, 10 * kLutTol);
    }
}

TEST_F(FloatyTest, NoRotationVariantFloatsTheSameAndLeavesTheAngles) {
    auto* f = floaty<KJFloatyNoRotation>({-1, 0, 0});
    f->transform()->setLocalEulerAngles({0, 0, 33});
    step(5);
    // Five frames of 0.1 s give phase 0.5, and all three axes share the same sine at the default
    // speed and magnitude.
    const float s = std::sin(0.5f);
    expectNear(f->transform()->localPosition(), {-1 + s, s, s}, kLutTol);
    EXPECT_FLOAT_EQ(f->transform()->localEulerAngles().z, 33.0f);
}

TEST_F(FloatyTest, SwitchingTheFloatOffGoesToTheParentOriginAndOnResumesAboutTheStart) {
    auto* f = floaty<KJFloaty>({2, 3, 0});
    f->rotationSpeed = 1;
    f->rotationMagnitude = 20;
    step(3);
    // Switching off takes effect inside the call, so the position and angle are checked without a
    // step. It goes to the local origin and not to the start position (2, 3, 0), which is still
    // remembered for the resume.
    f->activateSecondaryMovement(false);
    expectNear(f->transform()->localPosition(), {0, 0, 0});
    EXPECT_FLOAT_EQ(f->transform()->localEulerAngles().z, 0.0f);
    step(3);
    expectNear(f->transform()->localPosition(), {0, 0, 0});

    f->activateSecondaryMovement(true);
    step();
    // Three frames before the switch-off and one after the resume make 0.4; the three frames in
    // between do not count.
    const float s = std::sin(0.4f); // the phase stood still while off
    expectNear(f->transform()->localPosition(), {2 + s, 3 + s, s}, kLutTol);

    auto* plain = floaty<KJFloatyNoRotation>({4, 4, 4});
    step();
    plain->activateSecondaryMovement(false);
    expectNear(plain->transform()->localPosition(), {0, 0, 0});
}

TEST_F(FloatyTest, TweakageDrawsPhaseAndVariesEveryRateAndAmplitudeWithinTenPercent) {
    auto* f = make<KJFloaty>();
    f->rotationSpeed = 2;
    f->rotationMagnitude = 30;
    auto* g = make<KJFloatyNoRotation>();
    // The variation is drawn when the component starts, so one frame must run before the fields
    // hold their varied values.
    step();
    // The defaults are 1, so ten percent either way gives 0.9 to 1.1. The rotation fields were set
    // to 2 and 30 beforehand, hence 1.8 to 2.2 and 27 to 33 below.
    for (const Vector3& v : {f->speed, f->magnitude, g->speed, g->magnitude})
        for (float c : {v.x, v.y, v.z}) {
            EXPECT_GE(c, 0.9f);
            EXPECT_LE(c, 1.1f);
        }
    EXPECT_GE(f->rotationSpeed, 1.8f);
    EXPECT_LE(f->rotationSpeed, 2.2f);
    EXPECT_GE(f->rotationMagnitude, 27.0f);
    EXPECT_LE(f->rotationMagnitude, 33.0f);
    // The phase is drawn from -25 to 25, but it is read after one frame has already added kFrame
    // to it, so both bounds shift by that much.
    for (float phase : {f->phase, g->phase}) {
        EXPECT_GE(phase, -25.0f + kFrame);
        EXPECT_LE(phase, 25.0f + kFrame);
    }
    EXPECT_NE(f->phase, g->phase);
}

// Quality is set before anything is made, so the components meet it at their start. Three of them
// disable themselves there, and only the variant without rotation keeps running.
TEST_F(MotionTest, LowQualityLeavesPulseFloatAndRotatorAsPlacedButStillFloatsWithoutRotation) {
    setQuality(Quality::Low);
    auto* floatyObj = make<KJFloaty>("Floaty");
    floatyObj->transform()->setLocalPosition({1, 2, 3});
    auto* pulse = make<Pulsate>("Pulse");
    // The curve starts at 2 while the object is placed at 1.5, so a single applied frame of the
    // pulse would show up in the scale.
    pulse->scaleMagnitude = AnimationCurve::linear(0, 2, 1, 3);
    pulse->transform()->setLocalScale({1.5f, 1.5f, 1});
    auto* rotator = make<SimpleRotator>("Rotator");
    rotator->zRotation = AnimationCurve::linear(0, 15, 1, 90);
    auto* plain = make<KJFloatyNoRotation>("Plain");
    plain->randomTweakage = false;

    step(5);
    expectNear(floatyObj->transform()->localPosition(), {1, 2, 3});
    expectNear(pulse->transform()->localScale(), {1.5f, 1.5f, 1});
    // The rotator still applies its curve's value at time 0, which is 15, before it switches off.
    // It is therefore left at the start of its curve and not at the angle 0 it was made with.
    EXPECT_FLOAT_EQ(rotator->transform()->localEulerAngles().z, 15.0f);
    EXPECT_FALSE(floatyObj->enabled());
    EXPECT_FALSE(pulse->enabled());
    EXPECT_FALSE(rotator->enabled());
    EXPECT_TRUE(plain->enabled());
    EXPECT_NEAR(plain->transform()->localPosition().x, std::sin(0.5f), kLutTol);

    // The switch-off is for good: a later frame does not bring it back.
    step(3);
    EXPECT_FALSE(floatyObj->enabled());
    expectNear(floatyObj->transform()->localPosition(), {1, 2, 3});
}

TEST_F(MotionTest, SimpleMoverFollowsItsCurvesOverScaledTime) {
    auto* mover = make<SimpleMover>();
    mover->xMovement = AnimationCurve::linear(0, 1, 1, 2);
    mover->yMovement = AnimationCurve::linear(0, -1, 1, 1);
    mover->zMovement = AnimationCurve::constant(0, 1, 5);
    mover->speed = 2;
    // An odd starting place, which the curves must replace entirely: they give positions, not
    // offsets from where the object was put.
    mover->transform()->setLocalPosition({9, 9, 9});
    step(); // start places it at time 0; the first frame shows time 0 too
    expectNear(mover->transform()->localPosition(), {1, -1, 5});
    // Speed 2 moves the curve time by 0.2 a frame, so these two frames show 0.2 and 0.4. At 0.4, x
    // is 1 + 0.4 and y is -1 + 2 * 0.4 = -0.2.
    step(2); // shows time 0.4
    expectNear(mover->transform()->localPosition(), {1.4f, -0.2f, 5});
    // The time is advanced after the position is set, so the field already holds the value for the
    // next frame.
    EXPECT_NEAR(mover->lerpValue, 0.6f, 1e-5f);
}

TEST_F(MotionTest, SimpleRotatorKeepsSceneXAndYAndTurnsZAlongItsCurve) {
    auto* rotator = make<SimpleRotator>();
    // The x and y angles come from this field, and z is taken from the curve. At speed 0.5 the
    // third frame shows 2 * 0.05 = 0.1, and 90 * 0.1 = 9 degrees.
    rotator->oilers = {10, 20, 0};
    rotator->zRotation = AnimationCurve::linear(0, 0, 1, 90);
    rotator->speed = 0.5f;
    step(3); // shows time 0.1
    expectNear(rotator->transform()->localEulerAngles(), {10, 20, 9}, 1e-3f);
}

TEST_F(MotionTest, AttentionAnimationBobsAboveTheParentOriginAndRestartsOnEveryActivation) {
    engine::GameObject* parent = engine::GameObject::create("Button");
    auto* bob = make<AttentionAnimation>("Badge", parent);
    bob->yOffset = AnimationCurve::linear(0, 0, 1, 10);
    bob->transform()->setLocalPosition({7, 7, 7});
    step(4); // shows time 0.3
    // The curve gives 10 * 0.3 = 3 for y. The placed (7, 7, 7) is dropped on every axis, since the
    // bob is measured from the parent's origin.
    expectNear(bob->transform()->localPosition(), {0, 3, 0}, 1e-3f);

    // Going inactive and active again rewinds the curve, so the next frame shows time 0; without
    // the rewind it would show 0.4, a height of 4.
    bob->gameObject()->setActive(false);
    bob->gameObject()->setActive(true);
    step();
    expectNear(bob->transform()->localPosition(), {0, 0, 0});

    // With the flag off the time stands still. Had it run on, these three frames would have
    // reached 0.3 and lifted the badge to 3.
    bob->animationShouldPlay = false;
    step(3);
    expectNear(bob->transform()->localPosition(), {0, 0, 0});
}

TEST_F(MotionTest, WingFlapTurnsOnlyZ) {
    auto* wing = make<KJWingFlappy>();
    wing->zRotation = AnimationCurve::linear(0, -30, 1, 30);
    wing->transform()->setLocalEulerAngles({1, 2, 3});
    // Half-way along the curve z is -30 + 60 * 0.5 = 0, which replaces the placed 3 while x and y
    // stay.
    step(6); // shows time 0.5
    expectNear(wing->transform()->localEulerAngles(), {1, 2, 0}, 1e-3f);
}

// The pulse is made by a member initialiser, after the base fixture is built and before the
// constructor body sets it up. The curve gives 1 + t, and the uneven scale (2, 3, 1) tells an
// absolute pulse from a relative one.
class PulsateTest : public MotionTest {
protected:
    Pulsate* pulse = make<Pulsate>();
    PulsateTest() {
        pulse->scaleMagnitude = AnimationCurve::linear(0, 1, 1, 2);
        pulse->transform()->setLocalScale({2, 3, 1});
    }
};

TEST_F(PulsateTest, AbsoluteAndRelativePulses) {
    step(3); // shows time 0.2 on (1, 1, 1)
    expectNear(pulse->transform()->localScale(), {1.2f, 1.2f, 1.2f});

    pulse->relativeScale = true;
    // The base is still (2, 3, 1), although the scale has been (1.2, 1.2, 1.2) since the last
    // frame. Multiplying the current scale instead would compound the pulse and give 1.56.
    step(); // time 0.3 on the base captured on the first frame
    expectNear(pulse->transform()->localScale(), {2.6f, 3.9f, 1.3f});
}

// An empty curve switches to a built-in pulse that is relative to the base even though
// relativeScale is not set: 2 * 1.06 = 2.12 at the top. It repeats every second, so time 1.5 shows
// the top again.
TEST_F(PulsateTest, WithoutACurveItPulsesGentlyAroundItsOwnScale) {
    pulse->scaleMagnitude = AnimationCurve();
    step(6); // shows time 0.5, the top of the pulse
    expectNear(pulse->transform()->localScale(), {2.12f, 3.18f, 1.06f});
    step(5); // time 1.0: a whole pulse, back at the base
    expectNear(pulse->transform()->localScale(), {2, 3, 1});
    step(5); // and again
    expectNear(pulse->transform()->localScale(), {2.12f, 3.18f, 1.06f});
}

TEST_F(PulsateTest, StopBeforeTheFirstFrameLeavesTheScaleAndAfterwardsRestoresTheBase) {
    pulse->pulsateOnStart = false;
    step();
    // No pulse has run yet, so the stop must leave the placed scale alone.
    pulse->stopAnimation();
    expectNear(pulse->transform()->localScale(), {2, 3, 1});

    pulse->relativeScale = true;
    pulse->startAnimation();
    step(4);
    // The last frame showed 1.3 times the base. The stop puts the base back within the call, and
    // the frames after it must not resume the pulse.
    pulse->stopAnimation();
    expectNear(pulse->transform()->localScale(), {2, 3, 1});
    step(2);
    expectNear(pulse->transform()->localScale(), {2, 3, 1});
}

TEST_F(PulsateTest, StartResumesRestartRewindsAndResetBaseScaleTakesTheCurrentScale) {
    pulse->relativeScale = true;
    step(3);
    // Stopping restores the base scale but keeps the time, so the start that follows picks up at
    // 0.3. Only restartAnimation rewinds to 0.
    pulse->stopAnimation();
    pulse->startAnimation();
    step(); // resumes at time 0.3
    expectNear(pulse->transform()->localScale(), {2.6f, 3.9f, 1.3f});

    pulse->restartAnimation();
    step();
    expectNear(pulse->transform()->localScale(), {2, 3, 1});

    // The order matters: a stop writes the old base back, so the new scale has to be set after it,
    // and resetBaseScale then reads that scale as the new base.
    pulse->stopAnimation();
    pulse->transform()->setLocalScale({1, 1, 1});
    pulse->resetBaseScale();
    pulse->startAnimation();
    step(); // time 0.1 on the new base
    expectNear(pulse->transform()->localScale(), {1.1f, 1.1f, 1.1f});
    pulse->stopAnimation();
    expectNear(pulse->transform()->localScale(), {1, 1, 1});
}

} // namespace
