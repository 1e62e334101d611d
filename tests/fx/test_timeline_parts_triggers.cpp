// The timeline parts that act at a moment: the crossing rule (listeners), the once-per-play rule
// (screen shakes and sounds) and the sound that plays on each rise of a curve.

#include "foundation/bus/NotificationServer.h"
#include "fx/animation/ShakeParams.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/animation/parts/SimpleAnimationScreenShake.h"
#include "fx/animation/parts/SimpleAnimationSound.h"
#include "fx/animation/parts/SimpleAnimationSoundOnCurve.h"
#include "fx/animation/parts/SimpleAnimationTrigger.h"
#include "fx/bus/FxMessages.h"
#include "tests/fx/SoundFixture.h"
#include "tests/fx/TimelinePartsFixture.h"

#include <any>
#include <string>
#include <vector>

using engine::GameObject;
using timelinetest::TimelineTest;

namespace {

// Records which list fired, at which of the times given.
struct TriggerProbe {
    std::vector<std::string> fired;
    SimpleAnimationTrigger* part = nullptr;
    size_t index = 0;

    void attach(SimpleAnimationTrigger* p) {
        part = p;
        p->forwardTriggerEvent.addListener([this] { fired.push_back("f@" + std::to_string(index)); });
        p->reverseTriggerEvent.addListener([this] { fired.push_back("r@" + std::to_string(index)); });
    }
    void run(bool forward, const std::vector<float>& times) {
        part->setDirection(forward);
        for (index = 0; index < times.size(); ++index)
            part->moveToTime(times[index]);
    }
};

struct CrossingCase {
    std::string name;
    bool triggerReverse;
    bool forward;
    std::vector<float> times;
    std::vector<std::string> fired; // "f@i": forward list at the i-th time
};

} // namespace

TEST_F(TimelineTest, TheCrossingRuleFiresOnceWhenATimeReachesTheTrigger) {
    const std::vector<CrossingCase> cases = {
        {"frames straddle the trigger", true, true, {0, 0.3f, 0.6f}, {"f@2"}},
        {"a frame lands on the trigger", true, true, {0.3f, 0.5f, 0.7f}, {"f@1"}},
        {"the first time is only recorded", true, true, {0.6f, 0.9f}, {}},
        {"staying past the trigger fires once", true, true, {0.2f, 0.6f, 0.6f, 0.8f}, {"f@1"}},
        {"reverse fires on the way down", true, false, {1.0f, 0.7f, 0.5f, 0.2f}, {"r@2"}},
        {"reverse never fires on the trigger from below", true, false, {0.5f, 0.2f}, {}},
        {"reverse list switched off", false, false, {1.0f, 0.4f, 0.0f}, {}},
        {"a forward play never fires the reverse list", true, true, {0.0f, 0.6f, 0.3f, 0.9f}, {"f@1", "f@3"}},
    };
    for (const CrossingCase& c : cases) {
        TriggerProbe probe;
        probe.attach(GameObject::create(c.name)->addComponent<SimpleAnimationTrigger>());
        probe.part->triggerReverse = c.triggerReverse;
        probe.run(c.forward, c.times);
        EXPECT_EQ(probe.fired, c.fired) << c.name;
    }
}

TEST_F(TimelineTest, ATriggerAtTheStartOfAPlayNeverFiresButOneBeforeTheEndFiresAtTheEndPose) {
    auto* atStart = timeline->addComponent<SimpleAnimationTrigger>();
    auto* nearEnd = timeline->addComponent<SimpleAnimationTrigger>();
    atStart->forwardTrigger = 0.0f;
    nearEnd->forwardTrigger = 0.95f;
    nearEnd->triggerReverse = true;
    nearEnd->reverseTrigger = 0.1f;
    std::vector<std::string> fired;
    atStart->forwardTriggerEvent.addListener([&] { fired.push_back("start"); });
    nearEnd->forwardTriggerEvent.addListener(
        [&] { fired.push_back("end@" + std::to_string(animator->theTime)); });
    nearEnd->reverseTriggerEvent.addListener([&] { fired.push_back("front"); });

    animator->goForward();
    for (int i = 0; i < 3; ++i)
        engine.step(0.3f); // poses 0, 0.3, 0.6
    EXPECT_TRUE(fired.empty());
    engine.step(0.3f); // the pose 0.9, then past the end: the end pose at 1 crosses 0.95
    EXPECT_EQ(fired, (std::vector<std::string>{"end@1.200000"}));
    fired.clear();
    playReverse(); // the start pose of a reverse play goes through moveToFront, a time like any other
    EXPECT_EQ(fired, (std::vector<std::string>{"front"}));
}

TEST_F(TimelineTest, AForwardActionThatTurnsTheAnimatorRoundDoesNotFireTheReverseListAtOnce) {
    auto* part = timeline->addComponent<SimpleAnimationTrigger>();
    part->triggerReverse = true;
    part->reverseTrigger = 0.5f;
    int reverses = 0;
    part->forwardTriggerEvent.addListener([&] { animator->goReverse(); });
    part->reverseTriggerEvent.addListener([&] { ++reverses; });
    animator->goForward();
    step(3); // 0.5 fires forward, which jumps to the end and plays back
    EXPECT_EQ(reverses, 0);
    EXPECT_FALSE(animator->forward);
    step(4); // 1 - 0.25 ..., down past 0.5
    EXPECT_EQ(reverses, 1);
}

TEST_F(TimelineTest, AScreenShakeIsAskedForOncePerPlayWithItsParameters) {
    auto* part = timeline->addComponent<SimpleAnimationScreenShake>();
    std::vector<ShakeParams> shakes;
    NotificationServer::instance().addObserver(timeline, kShakeShake, [&](const std::any& payload) {
        const ShakeParams* p = std::any_cast<ShakeParams>(&payload);
        ASSERT_NE(p, nullptr);
        shakes.push_back(*p);
    });
    playForward();
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_FLOAT_EQ(shakes[0].strength, 0.25f);
    EXPECT_FLOAT_EQ(shakes[0].duration, 1.25f);

    playReverse(); // no moveToFront since: the down crossing never counts
    EXPECT_EQ(shakes.size(), 1u);

    part->shakeParams = {2.0f, 0.5f};
    animator->moveToFront();
    animator->goReverse(); // the jump to the end is the crossing
    EXPECT_EQ(shakes.size(), 2u);
    EXPECT_FLOAT_EQ(shakes[1].strength, 2.0f);
    step(5);
    EXPECT_EQ(shakes.size(), 2u);
    NotificationServer::instance().removeObserver(timeline, kShakeShake);
}

namespace {

class TimelineSoundTest : public soundtest::SoundTest {
protected:
    TimelineSoundTest() {
        boot();
        timeline = GameObject::create("Timeline");
        animator = timeline->addComponent<SimpleAnimator>();
        animator->duration = 0.5f;
    }
    // kFrame is 0.05 s: a play of 0.5 s needs eleven frames to end.
    void play(bool forward = true) {
        animator->go(forward);
        step(11);
    }

    GameObject* timeline = nullptr;
    SimpleAnimator* animator = nullptr;
};

} // namespace

TEST_F(TimelineSoundTest, ASoundPlaysOncePerForwardPlayAndAtOnceOnAJumpToTheEnd) {
    auto* part = timeline->addComponent<SimpleAnimationSound>();
    part->soundKey = "hit";
    part->forwardTrigger = 0.25f;
    animator->goForward();
    step(5); // 0 .. 0.2
    EXPECT_EQ(playingCount("hit"), 0);
    step(); // 0.25
    EXPECT_EQ(playingCount("hit"), 1);
    step(6);
    EXPECT_EQ(playingCount("hit"), 1) << "once per play";

    seconds(1); // let it end
    animator->moveToFront();
    animator->goReverse();
    step();
    EXPECT_EQ(playingCount("hit"), 1) << "the jump to the end crosses the trigger";
    step(6); // the reverse play passes the trigger again, still within the 0.5 s clip
    EXPECT_EQ(playingCount("hit"), 1);
}

TEST_F(TimelineSoundTest, ALoopingSoundUsesItsKeyAsItsLoopId) {
    auto* part = timeline->addComponent<SimpleAnimationSound>();
    part->soundKey = "EVENT_Loop";
    part->loopingSound = true;
    play();
    seconds(2);
    EXPECT_EQ(playingCount("EVENT_Loop"), 1);
    SoundController::stopLoopingEvent("EVENT_Loop");
    step();
    EXPECT_EQ(playingCount("EVENT_Loop"), 0);
}

TEST_F(TimelineSoundTest, ASoundOnACurvePlaysOnEveryRiseAboveItsThresholdUnlessQuiet) {
    auto* part = timeline->addComponent<SimpleAnimationSoundOnCurve>();
    part->soundKey = "hit";
    part->soundTiming = engine::AnimationCurve{
        {0, 0, 0, 0}, {0.25f, 1, 0, 0}, {0.5f, 0, 0, 0}, {0.75f, 1, 0, 0}, {1, 0, 0, 0}};
    for (float t : {0.0f, 0.25f, 0.26f, 0.5f, 0.75f, 1.0f})
        part->moveToTime(t);
    EXPECT_EQ(playingCount("hit"), 2);

    seconds(1);
    part->moveToTime(0.25f);
    part->setIsQuiet(true);
    part->moveToTime(0.5f); // muted: the latch stays set
    part->setIsQuiet(false);
    part->moveToTime(0.25f);
    EXPECT_EQ(playingCount("hit"), 1) << "one rise, heard once";

    // Rises count in a reverse play as well.
    seconds(1);
    part->moveToTime(0.5f);
    part->moveToTime(0.25f);
    EXPECT_EQ(playingCount("hit"), 1);
}
