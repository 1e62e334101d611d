// One-shot moves: the boing pop of a scale and the parabolic throw of a picture.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/ui/Image.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/moves/BoingPopper.h"
#include "fx/moves/ParabolicMover.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::AnimationCurve;
using engine::GameObject;
using engine::Vector3;

namespace {

// Runs the scale pop and the parabolic throw frame by frame at a sixtieth of a second and checks
// what they leave behind. Both rely on the AnimationHelper object made here, which supplies the
// easing curves and runs their routines. The engine is declared first because the helper is
// created inside it. The record of running pops is static and outlives a fixture, so it is cleared
// on both sides of each test, and a fixed seed makes the random throws repeatable.
class MovesTest : public ::testing::Test {
protected:
    engine::Engine engine;
    AnimationHelper* helper = GameObject::create("AnimationHelper")->addComponent<AnimationHelper>();

    void SetUp() override {
        BoingPopper::clear();
        engine::Random::initState(7);
        helper->linear = AnimationCurve::linear(0, 0, 1, 1);
        helper->easeInEaseOut = AnimationCurve::easeInOut(0, 0, 1, 1);
    }
    void TearDown() override { BoingPopper::clear(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(1.0f / 60.0f);
    }
};

class BoingPopperTest : public MovesTest {
protected:
    engine::Transform* item = GameObject::create("Coin")->transform();
};

TEST_F(BoingPopperTest, SwellsThenSettlesExactlyBack) {
    BoingPopper::boingPop(item, 1.2f, 0.4f);
    EXPECT_TRUE(BoingPopper::isPopping(item));
    float peak = 1;
    int peakFrame = 0;
    // Thirty frames are half a second, a little more than the 0.4 s pop, so the loop sees the
    // swell, the return and the rest afterwards. The swell takes half the time, which puts the
    // peak near frame 12.
    for (int frame = 1; frame <= 30; ++frame) {
        step();
        const Vector3 s = item->localScale();
        EXPECT_FLOAT_EQ(s.x, s.y);
        EXPECT_LE(s.x, 1.2f + 1e-5f);
        EXPECT_GE(s.x, 1.0f - 1e-5f);
        if (s.x > peak) {
            peak = s.x;
            peakFrame = frame;
        }
    }
    EXPECT_NEAR(peak, 1.2f, 1e-3f);
    EXPECT_NEAR(peakFrame, 12, 1); // about 0.2 s in
    // The end is compared exactly: the pop must finish on the stored scale, because a small
    // remainder would add up over many pops.
    EXPECT_EQ(item->localScale(), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(item->localScale().x, 1.0f);
    EXPECT_FALSE(BoingPopper::isPopping(item));
}

TEST_F(BoingPopperTest, APopInProgressIgnoresMorePopsAndANewOneRunsAfterIt) {
    item->setLocalScale({2, 2, 2});
    BoingPopper::boingPop(item, 1.5f, 0.4f);
    step(5);
    // This call must be dropped whole. Had it replaced the running pop, its ten seconds would
    // still be going when the loop ends, and the scale would not be back at 2.
    BoingPopper::boingPop(item, 3.0f, 10.0f);
    float peak = 0;
    for (int i = 0; i < 40; ++i) {
        step();
        peak = std::max(peak, item->localScale().x);
    }
    EXPECT_NEAR(peak, 3.0f, 1e-3f); // 2 x 1.5, never 3 x anything
    EXPECT_FLOAT_EQ(item->localScale().x, 2.0f);

    BoingPopper::boingPop(item, 2.0f, 0.2f);
    // Three frames are 0.05 s, inside the 0.1 s swell of this shorter pop, so the scale is above
    // 2. The twenty frames that follow carry it past the end.
    step(3);
    EXPECT_GT(item->localScale().x, 2.0f);
    step(20);
    EXPECT_FLOAT_EQ(item->localScale().x, 2.0f);
}

TEST_F(BoingPopperTest, ZeroTimeEndsAtOnce) {
    // No step follows, so the pop has to start and finish inside the call itself.
    BoingPopper::boingPop(item, 1.2f, 0);
    EXPECT_FALSE(BoingPopper::isPopping(item));
    EXPECT_FLOAT_EQ(item->localScale().x, 1.0f);
}

TEST_F(BoingPopperTest, ADestroyedItemEndsItsPopQuietly) {
    BoingPopper::boingPop(item, 1.2f, 0.4f);
    step(3);
    // The item goes while its pop is still running. The frames after it carry the routine past its
    // normal end, and the second item then shows that pops still work.
    engine::destroyImmediate(item->gameObject());
    step(40);
    engine::Transform* other = GameObject::create("Other")->transform();
    BoingPopper::boingPop(other, 1.2f, 0.4f);
    step(40);
    EXPECT_FLOAT_EQ(other->localScale().x, 1.0f);
}

TEST_F(BoingPopperTest, APopCutOffWithItsHelperDoesNotBlockTheItemForGood) {
    BoingPopper::boingPop(item, 1.5f, 0.4f);
    step(5);
    helper->gameObject()->setActive(false); // its routines end mid-swell
    step(40);
    helper->gameObject()->setActive(true);
    // The item still counts as popping, but its routine is dead. The new call first puts back the
    // scale of 1 from before the cut-off pop and then starts from there.
    BoingPopper::boingPop(item, 1.5f, 0.4f);
    EXPECT_FLOAT_EQ(item->localScale().x, 1.0f); // the cut-off swell is undone
    float peak = 0;
    for (int i = 0; i < 40; ++i) {
        step();
        peak = std::max(peak, item->localScale().x);
    }
    // Taking the half-swollen scale as the base would have pushed the peak above 1.5 and left the
    // item too large at the end.
    EXPECT_NEAR(peak, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(item->localScale().x, 1.0f);
    EXPECT_FALSE(BoingPopper::isPopping(item));
}

TEST_F(BoingPopperTest, WithoutAHelperNothingHappensAndNothingIsLeftPopping) {
    // With no helper there is nothing to run the routine, so the item must not be marked as
    // popping, or later pops on it would be ignored.
    engine::destroyImmediate(helper->gameObject());
    BoingPopper::boingPop(item, 1.5f, 0.4f);
    step(5);
    EXPECT_FALSE(BoingPopper::isPopping(item));
    EXPECT_FLOAT_EQ(item->localScale().x, 1.0f);
}

class ParabolicMoverTest : public MovesTest {
protected:
    GameObject* parent = GameObject::create("Burst");
    GameObject* coin = GameObject::create("Coin", parent);
    engine::Image* image = coin->addComponent<engine::Image>();
    ParabolicMover* mover = coin->addComponent<ParabolicMover>();

    // The base SetUp must run as well, since it seeds the random draws and fills the helper's
    // curves. The odd position and the zero alpha are there so that a test can tell whether a
    // throw has begun.
    void SetUp() override {
        MovesTest::SetUp();
        // An arch from 0 up to 1 and back, and a fade from 1 to 0.
        mover->yMovement = AnimationCurve{{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}};
        mover->alphaMovement = AnimationCurve::linear(0, 1, 1, 0);
        image->setColor({0.2f, 0.4f, 0.6f, 0});
        coin->transform()->setLocalPosition({40, 50, 7});
    }
    Vector3 position() const { return coin->transform()->localPosition(); }
};

TEST_F(ParabolicMoverTest, ThrowsAlongAnArchFromTheParentsOriginAndFades) {
    // Without a delay the throw takes hold inside startMovement, so the checks below need no step.
    // It sets x and y to the parent's origin, keeps z at 7, and changes only the alpha of the
    // colour.
    mover->delayMax = 0;
    mover->startMovement();
    EXPECT_FLOAT_EQ(position().x, 0);
    EXPECT_FLOAT_EQ(position().y, 0);
    EXPECT_FLOAT_EQ(position().z, 7);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);
    EXPECT_GE(mover->roof, 100);
    EXPECT_LE(mover->roof, 250);
    EXPECT_LE(std::abs(mover->xDistance), 250);

    float highest = 0;
    // Sixty frames are one second, half of the two-second throw: the arch is at its top and the
    // linear fade is at 0.5.
    for (int i = 0; i < 60; ++i) {
        step();
        highest = std::max(highest, position().y);
    }
    EXPECT_NEAR(highest, mover->roof, 0.5f); // half-way up the arch
    EXPECT_NEAR(image->color().a, 0.5f, 0.02f);
    // 130 frames in all pass the 120 that the throw lasts, so it rests at its end: the full
    // sideways distance, height 0 and alpha 0.
    step(70);
    EXPECT_NEAR(position().x, mover->xDistance, 1e-3f);
    EXPECT_NEAR(position().y, 0, 1e-3f);
    EXPECT_NEAR(image->color().a, 0, 1e-4f);
    EXPECT_FLOAT_EQ(image->color().b, 0.6f);
}

TEST_F(ParabolicMoverTest, NoSidewaysExtentGoesStraightUpAndDown) {
    mover->delayMax = 0;
    // A zero extent leaves no sideways range to draw from, so x must stay exactly 0 on each frame.
    mover->xExtent = 0;
    mover->startMovement();
    for (int i = 0; i < 130; ++i) {
        step();
        ASSERT_FLOAT_EQ(position().x, 0);
    }
}

TEST_F(ParabolicMoverTest, ResetDuringTheDelayKeepsThePictureHidden) {
    mover->delayMax = 5;
    mover->startMovement();
    ASSERT_FLOAT_EQ(position().x, 40); // still waiting
    mover->reset();
    EXPECT_FLOAT_EQ(image->color().a, 0);
    // 400 frames are about 6.7 s, longer than the longest delay of 5 s, so a throw that survived
    // the reset would have begun by now.
    step(400);
    EXPECT_FLOAT_EQ(image->color().a, 0);
    // Alpha alone would not prove it, as a finished throw also ends at 0. An unchanged x shows
    // that no throw took place.
    EXPECT_FLOAT_EQ(position().x, 40);
}

TEST_F(ParabolicMoverTest, ResetStopsAThrowEvenWhenTheHelperRunsIt) {
    // An inactive thrower hands its throw to the helper, out of reach of its own routines.
    mover->delayMax = 0;
    coin->setActive(false);
    mover->startMovement();
    step(10);
    mover->reset();
    const Vector3 stopped = position();
    step(30);
    // The comparison is exact, because a single further step of the throw would move the coin.
    EXPECT_EQ(position(), stopped);
    EXPECT_FLOAT_EQ(image->color().a, 0);
}

TEST_F(ParabolicMoverTest, AThrowerDestroyedMidThrowIsLeftAlone) {
    mover->delayMax = 0;
    coin->setActive(false);
    mover->startMovement();
    step(10);
    engine::destroyImmediate(coin);
    // Reaching the end without a crash is the whole result. The 200 frames outlast the two-second
    // throw, so its last step runs without the coin too.
    step(200); // the helper's steps find nothing to move
    SUCCEED();
}

TEST_F(ParabolicMoverTest, FindsItsImageWhenNotGiven) {
    mover->delayMax = 0;
    mover->startMovement();
    // The fixture never sets this field, so the mover must have looked the picture up on its own
    // object.
    EXPECT_EQ(mover->image.get(), image);
}

} // namespace
