// The timeline animator's clock, directions, completions, part collection and starters.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "fx/animation/ShakeParams.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/animation/SimpleAnimatorPlayOnActivate.h"
#include "fx/animation/SimpleAnimatorPlayOnLoad.h"
#include "fx/animation/SimpleAnimatorRandomSpeed.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

using engine::GameObject;

namespace {

// Writes down every call the animator makes, in order.
class RecordingPart : public SimpleAnimation {
public:
    // Borrowed from whoever sets it; the fixture points it at its own log_. While it is null, the
    // part still collects times but writes no text.
    std::vector<std::string>* log = nullptr;
    std::string tag;

    void setDirection(bool forward) override { write(forward ? "forward" : "reverse"); }
    void moveToFront() override { write("front"); }
    // Keeps the time in two forms: the exact float in times, for numeric checks, and a short text
    // in the log, for checks of order.
    void moveToTime(float time) override {
        times.push_back(time);
        // to_string gives six decimals and substr cuts after four characters without rounding, so
        // 0.25 becomes "0.250000" and then "0.25". A time of 10 or more would lose its second
        // decimal.
        write("t=" + std::to_string(time).substr(0, 4));
    }
    std::vector<float> times;

private:
    // An untagged part writes the bare call, such as "front"; with the tag "a" the same call
    // becomes "a:front", which lets several parts share one log and still be told apart.
    void write(const std::string& what) {
        if (log) log->push_back(tag.empty() ? what : tag + ":" + what);
    }
};

// Holds one timeline of one second with a single untagged part, which writes into log_. The engine
// moves only when frames() steps it, so a call's immediate effects can be checked before any frame
// runs.
class SimpleAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.scenes().registerScene("timeline", [](engine::Scene&) {});
        engine_.scenes().loadScene("timeline");
        object_ = GameObject::create("Timeline");
        animator_ = object_->addComponent<SimpleAnimator>();
        part_ = object_->addComponent<RecordingPart>();
        part_->log = &log_;
        animator_->duration = 1.0f;
    }
    // The time scale is global state that outlives the fixture's engine, so a changed value would
    // otherwise slow or speed up the tests that run later in the process.
    void TearDown() override { engine::Time::setTimeScale(1.0f); }
    // The default step of 0.25 is exact in binary, so four steps add up to exactly 1.0. The checks
    // on whether the clock has reached or passed the duration depend on that; steps of 0.1 would
    // bring rounding into them.
    void frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i)
            engine_.step(dt);
    }

    engine::Engine engine_;
    GameObject* object_ = nullptr;
    SimpleAnimator* animator_ = nullptr;
    RecordingPart* part_ = nullptr;
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(SimpleAnimatorTest, ForwardPlayShowsEachFrameBeforeItsAdvanceAndNeedsOneFramePastTheEnd) {
    int completions = 0;
    animator_->goForward([&] { ++completions; });
    // Starting a play already poses the parts: both calls are in the log before any frame has run.
    EXPECT_EQ(log_, (Log{"front", "forward"}));
    log_.clear();

    frames(4); // after the fourth frame theTime is exactly the duration: not yet past it
    EXPECT_FLOAT_EQ(animator_->theTime, 1.0f);
    EXPECT_EQ(log_, (Log{"t=0.00", "t=0.25", "t=0.50", "t=0.75"}));
    EXPECT_TRUE(animator_->animationIsPlaying());
    EXPECT_EQ(completions, 0);

    log_.clear();
    frames(1);
    EXPECT_EQ(log_, (Log{"t=1.00", "t=1.00"})); // the pose, then the final pose
    EXPECT_FALSE(animator_->animationIsPlaying());
    EXPECT_EQ(completions, 1);

    frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log_.size(), 2u);
}

// Five frames show 1.00 down to 0.00, and the fifth also ends the play with the front pose. The
// sixth frame adds nothing, which shows that the animator has stopped by then.
TEST_F(SimpleAnimatorTest, ReversePlayStartsAtTheEndAndFinishesWithTheFrontPose) {
    bool done = false;
    animator_->goReverse([&] { done = true; });
    EXPECT_EQ(log_, (Log{"t=1.00", "reverse"}));
    log_.clear();
    frames(6);
    EXPECT_EQ(log_, (Log{"t=1.00", "t=0.75", "t=0.50", "t=0.25", "t=0.00", "front"}));
    EXPECT_TRUE(done);
    EXPECT_FALSE(animator_->forward);
}

TEST_F(SimpleAnimatorTest, SpeedsAndTimeScaleScaleTheAdvance) {
    struct Case {
        float forwardSpeed, reverseSpeed, timeScale;
        bool forward;
        float expectedTime; // theTime after two frames of 0.25 s
    };
    // The order matters: the zero-speed case comes last and sets the time scale back to 1, because
    // the check after the loop goes on with that same play for 50 more frames.
    for (Case c : {Case{2, 1, 1, true, 1.0f}, Case{1, 0.5f, 1, false, 0.25f}, Case{1, 1, 0.5f, true, 0.25f},
                   Case{0, 1, 1, true, 0.0f}}) {
        animator_->forwardSpeed = c.forwardSpeed;
        animator_->reverseSpeed = c.reverseSpeed;
        engine::Time::setTimeScale(c.timeScale);
        animator_->go(c.forward);
        frames(2);
        EXPECT_FLOAT_EQ(animator_->theTime, c.expectedTime)
            << c.forwardSpeed << " " << c.reverseSpeed << " " << c.timeScale;
    }
    // Speed 0 plays forever without advancing.
    frames(50);
    EXPECT_TRUE(animator_->animationIsPlaying());
    EXPECT_FLOAT_EQ(animator_->theTime, 0.0f);
}

// The curve works on the share of the duration, not on seconds. Time 1 of 2 is share 0.5, which
// the curve maps to 0.25, and 0.25 x 2 gives the pose 0.50; the end is share 1, mapped to 0.5, so
// the pose is 1.00. The front has its own call without a time, so there is nothing to warp.
TEST_F(SimpleAnimatorTest, TimeCurveWarpsEveryPoseButTheFront) {
    animator_->duration = 2.0f;
    animator_->timeCurve = engine::AnimationCurve::linear(0, 0, 1, 0.5f);
    animator_->moveToTime(1.0f);
    animator_->moveToEnd();
    animator_->moveToFront();
    EXPECT_EQ(log_, (Log{"t=0.50", "t=1.00", "front"}));
}

TEST_F(SimpleAnimatorTest, RestartDropsTheEarlierCompletionUncalled) {
    int first = 0, second = 0;
    animator_->goForward([&] { ++first; });
    // Three frames bring the clock to 0.75, so the second start interrupts a play that is still
    // running.
    frames(3);
    log_.clear();
    animator_->goForward([&] { ++second; });
    EXPECT_EQ(log_, (Log{"front", "forward"}));
    EXPECT_FLOAT_EQ(animator_->theTime, 0.0f);
    frames(6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SimpleAnimatorTest, StopKeepsPoseAndCompletionUntilARestartReplacesIt) {
    int calls = 0;
    animator_->goForward([&] { ++calls; });
    frames(2);
    animator_->stop();
    log_.clear();
    frames(10);
    EXPECT_TRUE(log_.empty());
    // Asserted first because the next step is about replacing this function; with an empty field
    // the check after the restart would prove nothing.
    ASSERT_TRUE(animator_->animationComplete);

    animator_->restartAnimation(true, nullptr);
    EXPECT_FALSE(animator_->animationComplete);
    // Ten frames carry the restarted play past its end, so a leftover completion would have been
    // called here.
    frames(10);
    EXPECT_EQ(calls, 0);

    animator_->animationComplete = [&] { ++calls; };
    // The first call uses the completion up, so the second finds none and does nothing.
    animator_->notifyComplete();
    animator_->notifyComplete();
    EXPECT_EQ(calls, 1);
}

TEST_F(SimpleAnimatorTest, LoopingPlayWrapsAndNeverCompletes) {
    bool done = false;
    animator_->loops = true;
    animator_->goForward([&] { done = true; });
    frames(4);
    EXPECT_FLOAT_EQ(animator_->theTime, 1.0f);
    log_.clear();
    frames(1); // 1.25 wraps to 0.25 with no pose for the wrap
    EXPECT_EQ(log_, (Log{"t=1.00"}));
    EXPECT_FLOAT_EQ(animator_->theTime, 0.25f);

    // A frame longer than the duration leaves theTime above it until later frames take it away.
    frames(1, 2.5f);
    // One frame takes off at most one duration: 0.25 + 2.5 = 2.75, less 1 is 1.75.
    EXPECT_FLOAT_EQ(animator_->theTime, 1.75f);
    // A frame of zero length adds no time but still wraps, taking 1.75 down to 0.75.
    frames(1, 0.0f);
    EXPECT_FLOAT_EQ(animator_->theTime, 0.75f);
    frames(40);
    EXPECT_TRUE(animator_->animationIsPlaying());
    EXPECT_FALSE(done);
}

// A completion here starts the next play while it is itself running, and so writes to
// animationComplete. The animator therefore has to empty that field before it makes the call;
// emptying it afterwards would wipe the completion just set, and "outro" would never be reached.
TEST_F(SimpleAnimatorTest, ACompletionThatStartsTheNextPlayKeepsThatPlaysCompletion) {
    std::vector<std::string> steps;
    animator_->goForward([&] {
        steps.push_back("intro");
        animator_->goReverse([&] {
            steps.push_back("outro");
            animator_->goForward([&] { steps.push_back("again"); });
        });
    });
    // The intro ends on the fifth frame; by the sixth the reverse play is under way with its own
    // completion waiting.
    frames(6);
    EXPECT_TRUE(animator_->animationIsPlaying());
    EXPECT_FALSE(animator_->forward);
    EXPECT_TRUE(animator_->animationComplete);
    frames(12);
    EXPECT_FALSE(animator_->animationIsPlaying());
    EXPECT_EQ(steps, (std::vector<std::string>{"intro", "outro", "again"}));
    EXPECT_FALSE(animator_->animationComplete);
}

// Once the callback returns, the animator no longer exists, so the code that calls it must not
// touch a member afterwards. The play ends on the fifth frame, and the remaining three run without
// the object. There is no value to check: getting to the end is the result.
TEST_F(SimpleAnimatorTest, CompletionMayDestroyTheAnimatorAtOnce) {
    animator_->goForward([&] { engine::destroyImmediate(object_); });
    frames(8);
    SUCCEED();
}

TEST_F(SimpleAnimatorTest, PartsAreCollectedFromItsObjectThenChildObjectsAndKept) {
    GameObject* a = GameObject::create("A", object_);
    GameObject* b = GameObject::create("B", object_);
    auto* pa = a->addComponent<RecordingPart>();
    auto* pb = b->addComponent<RecordingPart>();
    auto* pb2 = b->addComponent<RecordingPart>();
    pb2->setEnabled(false); // collected all the same
    part_->tag = "own";
    pa->tag = "a";
    pb->tag = "b";
    pb2->tag = "b2";
    for (auto* p : {pa, pb, pb2})
        p->log = &log_;
    // Listed in the opposite order to their creation, so the log shows that the order of this list
    // decides, not that of the hierarchy.
    animator_->childAnimations = {b, a};
    frames(1); // play mode from here on

    animator_->moveToFront();
    EXPECT_EQ(log_, (Log{"own:front", "b:front", "b2:front", "a:front"}));

    // Kept: a part added later does not join, a destroyed one drops out.
    auto* late = object_->addComponent<RecordingPart>();
    late->log = &log_;
    late->tag = "late";
    engine::destroy(pb);
    frames(1);
    log_.clear();
    animator_->moveToFront();
    EXPECT_EQ(log_, (Log{"own:front", "b2:front", "a:front"}));
}

// An empty collection is not kept. goForward finds no part and the frames do not look again, so
// the late part stays silent until moveToTime collects once more.
TEST_F(SimpleAnimatorTest, FramesDoNotCollectPartsOnlyThePublicOperationsDo) {
    // part_ dangles from here on and must not be used again in this test.
    engine::destroyImmediate(part_);
    frames(1);
    animator_->loops = true;
    animator_->goForward();
    auto* late = object_->addComponent<RecordingPart>();
    late->log = &log_;
    frames(3);
    EXPECT_TRUE(log_.empty());
    animator_->moveToTime(0.5f);
    EXPECT_EQ(log_, (Log{"t=0.50"}));
}

TEST_F(SimpleAnimatorTest, AnimatorWithoutPartsRunsItsClock) {
    engine::destroyImmediate(part_);
    bool done = false;
    animator_->goForward([&] { done = true; });
    frames(6);
    EXPECT_TRUE(done);
}

// stop() halts the clock but leaves the pending restart alone. After one frame 0.25 s of the 0.5 s
// have passed, so nothing plays; two more bring it to 0.75 s and the reverse play has begun.
TEST_F(SimpleAnimatorTest, DelayedRestartIsNotCancelledByStop) {
    frames(1);
    animator_->restartAfterDelay(0.5f, false, nullptr);
    animator_->stop();
    EXPECT_FALSE(animator_->animationIsPlaying());
    frames(1);
    EXPECT_FALSE(animator_->animationIsPlaying());
    frames(2);
    EXPECT_TRUE(animator_->animationIsPlaying());
    EXPECT_FALSE(animator_->forward);

    animator_->stop();
    animator_->restartAfterDelay(0.0f, true, nullptr); // no delay: at once
    EXPECT_TRUE(animator_->animationIsPlaying());
    EXPECT_TRUE(animator_->forward);
}

TEST_F(SimpleAnimatorTest, ZeroDurationTimelineEndsOnItsFirstFrame) {
    animator_->duration = 0.0f;
    bool done = false;
    animator_->goForward([&] { done = true; });
    frames(1);
    EXPECT_TRUE(done);
    // A share of a zero duration would be 0/0, which is NaN, so the recorded poses are checked for
    // finite values.
    for (float t : part_->times)
        EXPECT_TRUE(std::isfinite(t));
}

TEST_F(SimpleAnimatorTest, RandomSpeedPicksAFreshSpeedForEachPlay) {
    // A fixed seed makes the draws repeatable, which the check for a reverse speed other than 1
    // relies on.
    engine::Random::initState(7);
    object_->addComponent<SimpleAnimatorRandomSpeed>();
    frames(1);
    bool varied = false;
    // Negative means that no play has been seen yet, so the first speed is not compared with
    // anything.
    float last = -1;
    for (int i = 0; i < 20; ++i) {
        animator_->goForward();
        EXPECT_GE(animator_->forwardSpeed, 0.8f);
        EXPECT_LE(animator_->forwardSpeed, 1.2f);
        // A forward play draws for its own direction and leaves the reverse speed at 1.
        EXPECT_FLOAT_EQ(animator_->reverseSpeed, 1.0f);
        varied = varied || (last >= 0 && last != animator_->forwardSpeed);
        last = animator_->forwardSpeed;
    }
    EXPECT_TRUE(varied);
    animator_->goReverse();
    EXPECT_NE(animator_->reverseSpeed, 1.0f);
}

// Adds nothing to the fixture; it gives the starter tests a suite name of their own.
class StarterTest : public SimpleAnimatorTest {};

TEST_F(StarterTest, PlayOnLoadWaitsItsRandomisedDelay) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        engine::Random::initState(seed);
        GameObject* go = GameObject::create("Starter" + std::to_string(seed));
        auto* animator = go->addComponent<SimpleAnimator>();
        auto* starter = go->addComponent<SimpleAnimatorPlayOnLoad>();
        starter->delayTime = 1.0f;
        starter->delayTimeTweakageRange = 0.5f;
        float waited = 0;
        // The limit of five seconds keeps a starter that never fires from hanging the loop; the
        // comparison with the delay then fails instead.
        while (!animator->animationIsPlaying() && waited < 5) {
            engine_.step(0.05f);
            waited += 0.05f;
        }
        EXPECT_GE(starter->delayTime, 0.5f);
        EXPECT_LE(starter->delayTime, 1.5f);
        // The starter writes the delay it drew back into delayTime, between 0.5 and 1.5 here, so
        // the wait is compared with the actual draw. The tolerance covers two frames of 0.05 s and
        // some rounding.
        EXPECT_NEAR(waited, starter->delayTime, 0.11f);
    }
}

// The tweakage range is set although there is no delay: a delayTime of 0 stays 0 and is not
// randomised into a wait.
TEST_F(StarterTest, PlayOnLoadWithoutDelayStartsBeforeTheFirstFrame) {
    GameObject* go = GameObject::create("Starter");
    auto* animator = go->addComponent<SimpleAnimator>();
    auto* starter = go->addComponent<SimpleAnimatorPlayOnLoad>();
    starter->delayTimeTweakageRange = 0.5f;
    engine_.step(0.25f);
    EXPECT_TRUE(animator->animationIsPlaying());
    EXPECT_FLOAT_EQ(starter->delayTime, 0.0f);
    EXPECT_FLOAT_EQ(animator->theTime, 0.25f); // its first frame already played
}

TEST_F(StarterTest, PlayOnActivatePlaysFromTheFrontOnEveryActivation) {
    object_->addComponent<SimpleAnimatorPlayOnActivate>();
    frames(1);
    EXPECT_EQ(log_, (Log{"front", "forward", "t=0.00"}));
    frames(6);
    EXPECT_FALSE(animator_->animationIsPlaying());
    log_.clear();
    // Switching the object off and on replays at once; the log is checked without a frame in
    // between.
    object_->setActive(false);
    object_->setActive(true);
    EXPECT_EQ(log_, (Log{"front", "forward"}));
    EXPECT_TRUE(animator_->animationIsPlaying());
}

TEST(ShakeParamsTest, TravelsBoxedByValue) {
    std::any boxed = ShakeParams(0.25f, 1.25f);
    // The pointer form of any_cast returns null when the stored type differs, where the reference
    // form would throw, so the assertion below can report it.
    const auto* p = std::any_cast<ShakeParams>(&boxed);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->strength, 0.25f);
    EXPECT_FLOAT_EQ(p->duration, 1.25f);
}

} // namespace
