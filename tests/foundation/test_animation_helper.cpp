/*
 * Steps an engine at 60 frames per second and checks when the animation helper's callbacks fire
 * and on which object the work runs. The fixture supplies a helper with two curves and a separate
 * script that owns the routines, so deactivating or stopping the script can be told apart from the
 * helper itself. The singleton test builds its own engine instead, because it needs a scene that
 * starts without a helper.
 */
#include "../engine/LogRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/render/ParticleSystem.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// An empty component that serves only as the owner of the routines under test.
struct Script : Component {};

class AnimationHelperTest : public ::testing::Test {
protected:
    // Must stay the first member: the initializers below create objects and need a current engine.
    Engine engine;
    AnimationHelper* helper = GameObject::create("helper")->addComponent<AnimationHelper>();
    Script* script = GameObject::create("script")->addComponent<Script>();
    void SetUp() override {
        helper->linear = AnimationCurve::linear(0, 0, 1, 1);
        helper->easeInEaseOut = AnimationCurve::easeInOut(0, 0, 1, 1);
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.step(1.0f / 60.0f);
    }
};

// A duration of zero skips the frames altogether: one call with the end value 1, then the
// completion, both before lerpMe returns.
TEST_F(AnimationHelperTest, ZeroTimeLerpCallsTheEndValueAndCompletesBeforeReturning) {
    std::vector<float> values;
    bool done = false;
    AnimationHelper::lerpMe(
        script, 0, [&](float v) { values.push_back(v); }, [&] { done = true; });
    EXPECT_EQ(values, (std::vector<float>{1.0f}));
    EXPECT_TRUE(done);
}

TEST_F(AnimationHelperTest, OneSecondLerpRunsEveryFrameAndCompletesTheFrameAfterPassingOne) {
    std::vector<float> values;
    uint64_t doneFrame = 0, lastCallFrame = 0;
    AnimationHelper::lerpMe(
        script, 1.0f,
        [&](float v) {
            values.push_back(v);
            lastCallFrame = Time::frameCount();
        },
        [&] { doneFrame = Time::frameCount(); });
    // The first call, with value 0, comes from lerpMe itself, before any step.
    EXPECT_EQ(values.front(), 0.0f);
    step(70);
    // The call at time 0 and 60 steps of 1/60 second make 61 values. If the added floats end just
    // below 1, one more frame is needed, hence 62.
    EXPECT_TRUE(values.size() == 61 || values.size() == 62) << values.size();
    EXPECT_FLOAT_EQ(values.back(), 1.0f); // past its last key the curve holds its end value
    EXPECT_EQ(doneFrame, lastCallFrame + 1);
}

TEST_F(AnimationHelperTest, AnInactiveScriptHandsTheLerpToTheHelper) {
    // Set before the call, so the routine has to run on the helper; 0.1 seconds take about six
    // frames, well within the ten stepped.
    script->gameObject()->setActive(false);
    bool done = false;
    AnimationHelper::lerpMe(
        script, 0.1f, [](float) {}, [&] { done = true; });
    step(10);
    EXPECT_TRUE(done);
}

TEST_F(AnimationHelperTest, StoppingTheScriptEndsItsLerpWithoutCompletion) {
    bool done = false;
    AnimationHelper::lerpMe(
        script, 0.1f, [](float) {}, [&] { done = true; });
    // The lerp runs on the active script, so stopping the script's routines also drops the
    // completion callback.
    script->stopAllRoutines();
    step(10);
    EXPECT_FALSE(done);
}

TEST_F(AnimationHelperTest, NextFrameAndFrameCounts) {
    int calls = 0;
    // Zero frames means the callback runs inside the call, and the false result says that nothing
    // was scheduled.
    EXPECT_FALSE(AnimationHelper::playAfterFrames(script, 0, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    AnimationHelper::playAfterFrames(script, 2, [&] { ++calls; });
    AnimationHelper::playOnNextFrame(script, [&] { ++calls; });
    // The first step fires only the next-frame callback, the second step the one that waits two
    // frames.
    step();
    EXPECT_EQ(calls, 2);
    step();
    EXPECT_EQ(calls, 3);

    script->gameObject()->setActive(false);
    // Unlike a lerp, a next-frame call on an inactive script is not handed to the helper: it
    // returns false and the callback never runs.
    EXPECT_FALSE(AnimationHelper::playOnNextFrame(script, [&] { ++calls; }));
    step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(AnimationHelperTest, DelaysAtOrBelowAMillisecondRunAtOnce) {
    bool a = false, b = false;
    EXPECT_FALSE(AnimationHelper::playAfterDelay(script, 0.001f, [&] { a = true; }));
    EXPECT_TRUE(a);
    // Just above the threshold the call is scheduled and returns true. One frame lasts about 16.7
    // milliseconds, so a single step is enough.
    EXPECT_TRUE(AnimationHelper::playAfterDelay(script, 0.0011f, [&] { b = true; }));
    EXPECT_FALSE(b);
    step();
    EXPECT_TRUE(b);
}

TEST_F(AnimationHelperTest, CurveWithTypeFallsBackToEaseInEaseOut) {
    helper->bounce = AnimationCurve::constant(0, 1, 0.25f);
    EXPECT_FLOAT_EQ(helper->curveWithType(AnimationCurveType::bounce).evaluate(0.5f), 0.25f);
    // The cast value 7 selects no curve of its own and gets the easeInEaseOut curve.
    EXPECT_FLOAT_EQ(helper->curveWithType(static_cast<AnimationCurveType>(7)).evaluate(0.5f),
                    helper->easeInEaseOut.evaluate(0.5f));
    // Without clamping, 0 + 10 * 1.5 gives 15 and passes the end value 10.
    EXPECT_FLOAT_EQ(AnimationHelper::lerpNoClamp(0, 10, 1.5f), 15.0f);
}

TEST_F(AnimationHelperTest, PlayThenDeactivateHidesTheSystemAfterItsDuration) {
    auto* object = GameObject::create("sparks");
    auto* system = object->addComponent<ParticleSystem>();
    system->main.duration = 0.5f;
    system->main.loop = false;
    object->setActive(false);
    // The system's 0.5 seconds plus the extra 0.25 make 0.75 seconds, or 45 frames: still active
    // after 40 and hidden after 50. The call also activates the object first.
    AnimationHelper::playThenDeactivate(system, 0.25f);
    EXPECT_TRUE(object->activeSelf());
    step(40);
    EXPECT_TRUE(object->activeSelf());
    step(10);
    EXPECT_FALSE(object->activeSelf());
}

TEST(SingletonComponentTest, FindsOnceAndReportsAMissingOne) {
    enginetest::LogRecorder rec;
    TDebug::SetLogLevel(TDebug::LogLevel::All);
    {
        Engine engine;
        EXPECT_EQ(AnimationHelper::instance(), nullptr);
        EXPECT_EQ(AnimationHelper::instance(), nullptr);
        // Two errors for two lookups: a failed search is not remembered, so a helper added later
        // can still be found.
        EXPECT_EQ(rec.count(LogType::Error), 2);
        EXPECT_TRUE(
            rec.contains(LogType::Error,
                         "[SingletonComponent] Could not locate a AnimationHelper. Add one to the scene."));

        auto* hidden = GameObject::create("hidden");
        hidden->addComponent<AnimationHelper>();
        hidden->setActive(false);
        EXPECT_EQ(AnimationHelper::instance(), nullptr); // inactive objects are not found

        auto* a = GameObject::create("a")->addComponent<AnimationHelper>();
        EXPECT_EQ(AnimationHelper::instance(), a);
        destroyImmediate(a->gameObject());
        // The found helper is remembered, yet after its object is destroyed the next lookup must
        // search again and return the new one.
        auto* b = GameObject::create("b")->addComponent<AnimationHelper>();
        EXPECT_EQ(AnimationHelper::instance(), b);
    }
    TDebug::SetLogLevel(TDebug::LogLevel::None);
}

} // namespace
