/*
 * Follows a single panel through its states: offscreen, moving on, onscreen, moving off. Each test
 * makes a panel with chosen transitions and durations, boots it into its parked state, asks for a
 * move, and steps frames while watching position, alpha, active flag, messages and sounds. What
 * matters is the order of state change, message, completion and deactivation, because callers act
 * inside completions. The harder cases interrupt a move, run it below an inactive parent, or call
 * the panel back from its own completion. An image fader and a mover with custom curves end the
 * set.
 */
#include "PanelFixture.h"

#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "foundation/timing/AnimationHelper.h"
#include "ui/panels/PanelImageFader.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace uitest {
namespace {

using engine::Vector3;
using Strings = std::vector<std::string>;

class PanelMoverTest : public PanelTest {};

// Local, so it is measured from the parent, and a panel with the default show position rests at 0.
Vector3 positionOf(const PanelMover* p) {
    return p->transform()->localPosition();
}

TEST_F(PanelMoverTest, BootParksEveryPanelBelowTheCanvasOnceWithItsMoveOutMessages) {
    PanelMover* p = panel("Shop");
    p->showPosition = {30, 40, 0};
    // Called directly because these tests find the journal already empty after boot(), and here
    // the messages of the booting itself are wanted.
    root.menu->bootstrapAllPanels();

    // Both messages are sent once although the panel was never shown, so listeners start from a
    // known "out" state.
    EXPECT_EQ(journal, (Strings{"Shop.panelWillMoveOut", "Shop.panelDidMoveOut"}));
    EXPECT_EQ(p->panelState, PanelMoverState::offscreen);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_TRUE(p->panelDidBoot());
    const Vector3 at = positionOf(p);
    EXPECT_FLOAT_EQ(at.x, 30);
    EXPECT_FLOAT_EQ(at.y, -3840); // two canvas heights of 1920 below
}

// The canvas is 1080 by 1920, so two sizes away is 2160 across or 3840 up and down. The offset
// replaces the coordinate on its axis instead of being added to it: from the left x is -2160, not
// 30 - 2160. The other axis and z keep the show position. The transitions without a direction use
// the right-hand side.
TEST_F(PanelMoverTest, OffscreenPositionsAreMeasuredInCanvasSizes) {
    PanelMover* p = panel("Shop");
    p->showPosition = {30, 40, 5};
    struct Case {
        PanelTransitionType type;
        Vector3 expected;
    };
    for (const Case& c :
         {Case{PanelTransitionType::fromTop, {30, 3840, 5}},
          Case{PanelTransitionType::fromBottom, {30, -3840, 5}},
          Case{PanelTransitionType::fromLeft, {-2160, 40, 5}},
          Case{PanelTransitionType::fromRight, {2160, 40, 5}}, Case{PanelTransitionType::none, {2160, 40, 5}},
          Case{PanelTransitionType::fadeIn, {2160, 40, 5}}}) {
        const Vector3 at = p->offscreenPosition(c.type);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(at.z, c.expected.z) << static_cast<int>(c.type);
    }
}

TEST_F(PanelMoverTest, SlideInRunsFrameByFrameAndAnnouncesItselfInOrder) {
    PanelMover* p = panel("Shop", nullptr, {.moveInSound = "UI_Panel_In"});
    boot();
    p->panelContext = std::string("ctx");
    int completions = 0;
    // The completion runs after the last message, so whoever waits on it can rely on the panel's
    // components having been told.
    p->movePanelIn([&] {
        ++completions;
        EXPECT_EQ(journal.back(), "Shop.panelDidMoveIn"); // announced before the completion
    });

    // The context is sent before the move is announced, so a component can already use it in
    // panelWillMoveIn.
    EXPECT_EQ(journal, (Strings{"Shop.setPanelContext", "Shop.panelWillMoveIn"}));
    EXPECT_EQ(std::any_cast<std::string>(p->getComponent<PanelJournal>()->lastContext), "ctx");
    EXPECT_EQ(sounds, Strings{"UI_Panel_In"});
    EXPECT_EQ(p->panelState, PanelMoverState::movingOnscreen);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    // The object is active but still at its starting point, as no frame has run yet.
    EXPECT_FLOAT_EQ(positionOf(p).y, -3840);

    float last = positionOf(p).y;
    int frames = 0;
    // The limit of 100 frames keeps a move that never ends from hanging the run.
    while (p->panelState == PanelMoverState::movingOnscreen && frames < 100) {
        step();
        ++frames;
        EXPECT_GE(positionOf(p).y, last); // rises towards its rest position
        last = positionOf(p).y;
    }
    // 0.35 x 60 is 21 frames; the bounds leave room for the frame on which the move starts or
    // ends.
    EXPECT_GE(frames, 20); // 0.35 s at 60 frames a second
    EXPECT_LE(frames, 23);
    EXPECT_EQ(p->panelState, PanelMoverState::onscreen);
    EXPECT_FLOAT_EQ(positionOf(p).y, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(journal.back(), "Shop.panelDidMoveIn");
    // Context, start and arrival, with nothing sent twice.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(PanelMoverTest, MoveInOfAShownPanelOnlySaysItIsAlreadyIn) {
    PanelMover* p = panel("Shop");
    boot();
    // Puts the panel on screen without a move, so the next request finds it already in.
    p->unpark();
    journal.clear();
    p->panelContext = std::string("new");
    bool done = false;
    p->movePanelIn([&] { done = true; });
    // The completion is called all the same, within the call. A caller waiting for it would
    // otherwise be stuck.
    EXPECT_TRUE(done);
    EXPECT_EQ(journal, Strings{"Shop.panelAlreadyIn"});

    // Still moving on counts as in as well.
    PanelMover* q = panel("Quest");
    // Quest was made after the first boot, so it needs one of its own before it can move.
    boot();
    q->movePanelIn();
    journal.clear();
    q->movePanelIn();
    EXPECT_EQ(journal, Strings{"Quest.panelAlreadyIn"});
}

TEST_F(PanelMoverTest, MoveOutOfAParkedPanelCompletesAtOnceAndSaysNothing) {
    PanelMover* p = panel("Shop");
    boot();
    bool done = false;
    p->movePanelOut([&] { done = true; });
    // Nothing moves and nothing is announced, but the caller still gets its completion.
    EXPECT_TRUE(done);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(p->panelState, PanelMoverState::offscreen);
}

TEST_F(PanelMoverTest, SlideOutAnnouncesBeforeItsCompletionAndDeactivatesAfterIt) {
    PanelMover* p = panel("Shop", nullptr, {.moveOutSound = "UI_Panel_Out"});
    boot();
    p->panelContext = 7;
    p->unpark();
    journal.clear();
    bool done = false;
    p->movePanelOut([&] {
        done = true;
        EXPECT_EQ(journal.back(), "Shop.panelDidMoveOut");
        // Inside the completion the state is already offscreen, while the object is still active
        // and the context still there. Both are dropped after the callback returns, so it can
        // still read the context.
        EXPECT_EQ(p->panelState, PanelMoverState::offscreen);
        EXPECT_TRUE(p->gameObject()->activeSelf());
        EXPECT_TRUE(p->panelContext.has_value());
    });
    EXPECT_EQ(journal, Strings{"Shop.panelWillMoveOut"});
    EXPECT_EQ(sounds, Strings{"UI_Panel_Out"});
    // stepUntil gives the number of frames it took; more than 15 shows that the panel really slid.
    EXPECT_GT(stepUntil([&] { return done; }), 15);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_FALSE(p->panelContext.has_value());
    EXPECT_FLOAT_EQ(positionOf(p).y, -3840);
}

TEST_F(PanelMoverTest, FadeOutRunsOnTheMoveInTimingAndKeepsTheContext) {
    PanelMover* p = panel("Toast", nullptr,
                          {.backdrop = engine::Color::white,
                           .moveIn = PanelTransitionType::fadeIn,
                           .moveOut = PanelTransitionType::fadeIn,
                           .easeIn = 0.2f,
                           .easeOut = 1.0f});
    auto* image = p->getComponent<engine::Image>();
    boot();
    p->panelContext = std::string("kept");
    p->movePanelIn();
    EXPECT_FLOAT_EQ(image->color().a, 0);
    // Its start is not off screen as with a slide; the alpha alone hides it.
    EXPECT_FLOAT_EQ(positionOf(p).y, 0); // a fade shows the panel in place
    const int in = stepUntil([&] { return p->panelState == PanelMoverState::onscreen; });
    // 0.2 x 60 is 12 frames.
    EXPECT_GE(in, 12);
    EXPECT_LE(in, 14);
    EXPECT_FLOAT_EQ(image->color().a, 1);

    bool done = false;
    p->movePanelOut([&] { done = true; });
    const int out = stepUntil([&] { return done; });
    // With easeOut it would take about 60 frames.
    EXPECT_GE(out, 12); // 0.2 s, not the 1 s of easeOut
    EXPECT_LE(out, 14);
    EXPECT_FLOAT_EQ(image->color().a, 0);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // A slide out drops the context, as seen above; a fade out leaves it in place.
    EXPECT_EQ(std::any_cast<std::string>(p->panelContext), "kept");
    EXPECT_TRUE(sounds.empty()); // fades are silent
}

TEST_F(PanelMoverTest, StillTransitionShowsAtOnceButArrivesAfterItsDuration) {
    PanelMover* p = panel("Hud", nullptr, {.moveIn = PanelTransitionType::none});
    boot();
    p->movePanelIn();
    EXPECT_FLOAT_EQ(positionOf(p).y, 0);
    EXPECT_FLOAT_EQ(positionOf(p).x, 0);
    // The panel already stands in its place, but ten frames in it still counts as moving and has
    // not announced its arrival.
    step(10);
    EXPECT_EQ(p->panelState, PanelMoverState::movingOnscreen);
    EXPECT_EQ(journal.back(), "Hud.panelWillMoveIn");
    // Together with the ten frames above that makes more than 18, in keeping with a duration of
    // 0.35 s.
    EXPECT_GT(stepUntil([&] { return p->panelState == PanelMoverState::onscreen; }), 8);
    EXPECT_EQ(journal.back(), "Hud.panelDidMoveIn");
}

TEST_F(PanelMoverTest, MoveInDuringASlideOutAbandonsItAndStartsFromOffscreen) {
    PanelMover* p = panel("Shop");
    boot();
    p->unpark();
    bool outDone = false;
    p->movePanelOut([&] { outDone = true; });
    // Eight of about 21 frames, which leaves the panel partway out; the two assertions make sure
    // of it.
    step(8);
    ASSERT_GT(positionOf(p).y, -3840);
    ASSERT_LT(positionOf(p).y, 0);
    bool inDone = false;
    p->movePanelIn([&] { inDone = true; });
    // It jumps back to the off-screen start and does not turn round where it was.
    EXPECT_FLOAT_EQ(positionOf(p).y, -3840);
    EXPECT_EQ(p->panelState, PanelMoverState::movingOnscreen);
    stepUntil([&] { return inDone; });
    // Thirty more frames outlast the abandoned slide. Were it still running, it would switch the
    // panel off or call its completion here.
    step(30);
    EXPECT_TRUE(inDone);
    EXPECT_FALSE(outDone);
    EXPECT_EQ(p->panelState, PanelMoverState::onscreen);
    EXPECT_TRUE(p->gameObject()->activeSelf());
}

TEST_F(PanelMoverTest, ZeroDurationArrivesWithinTheCall) {
    // With no duration there is no frame to wait for, so state, message and completion are all
    // checked without a step.
    PanelMover* p = panel("Shop", nullptr, {.easeIn = 0});
    boot();
    bool done = false;
    p->movePanelIn([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(p->panelState, PanelMoverState::onscreen);
    EXPECT_EQ(journal.back(), "Shop.panelDidMoveIn");
}

TEST_F(PanelMoverTest, DelayedMoveInOfAParkedPanelStillHappens) {
    PanelMover* p = panel("Shop");
    boot();
    // The panel's own object is inactive while it is parked, so the wait cannot depend on that
    // object being active.
    p->movePanelInAfterDelay(0.5f, nullptr);
    step(20);
    EXPECT_EQ(p->panelState, PanelMoverState::offscreen);
    // Ten frames of the half second are left, and then the slide of about 21.
    EXPECT_GT(stepUntil([&] { return p->panelState == PanelMoverState::onscreen; }), 20);
}

TEST_F(PanelMoverTest, MoveOutBelowAnInactiveAncestorEndsOutAtOnce) {
    engine::GameObject* layer = uikit::stretched(root.helper->gameObject(), "Layer");
    PanelMover* p = panel("Shop", layer);
    boot();
    p->unpark();
    // The panel keeps its own active flag but is no longer active in the hierarchy, so it cannot
    // run a slide.
    layer->setActive(false);
    bool done = false;
    p->movePanelOut([&] { done = true; });
    EXPECT_TRUE(done); // whoever counts the panels out is not left waiting
    EXPECT_EQ(p->panelState, PanelMoverState::offscreen);
    // activeSelf reads the panel's own flag. activeInHierarchy would be false because of the layer
    // and prove nothing.
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(PanelMoverTest, AMoveInAbandonedBelowAnInactiveAncestorNeverCompletes) {
    // The game's scenes hold the helper, which hosts a move the panel cannot host itself.
    engine::GameObject::create("AnimationHelper")->addComponent<AnimationHelper>();
    engine::GameObject* layer = uikit::stretched(root.helper->gameObject(), "Layer");
    PanelMover* p = panel("Shop", layer);
    boot();
    layer->setActive(false);
    int moveIns = 0;
    p->movePanelIn([&] { ++moveIns; });
    // Withdraws the move in before it has had a frame to run.
    p->movePanelOut();
    EXPECT_EQ(p->panelState, PanelMoverState::offscreen);
    layer->setActive(true);
    // A full second with the layer back on: a move left over from before would finish in that time
    // and raise the count.
    step(60);
    EXPECT_EQ(moveIns, 0);
    EXPECT_EQ(p->panelState, PanelMoverState::offscreen);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Shop.panelDidMoveIn"), 0);

    // Asked again, it comes in.
    p->movePanelIn([&] { ++moveIns; });
    // The withdrawn move must not leave anything behind that blocks a new one.
    EXPECT_GT(stepUntil([&] { return p->panelState == PanelMoverState::onscreen; }), 10);
    EXPECT_EQ(moveIns, 1);
    EXPECT_TRUE(p->gameObject()->activeInHierarchy());
}

TEST_F(PanelMoverTest, ACompletionThatCallsThePanelBackIsNotUndone) {
    PanelMover* p = panel("Shop");
    boot();
    p->unpark();
    // The completion runs before the panel is deactivated, so the steps after it have to notice
    // that the panel is coming in again. Otherwise they would switch off an object that has just
    // started to move.
    p->movePanelOut([&] { p->movePanelIn(); });
    stepUntil([&] { return p->panelState == PanelMoverState::movingOnscreen; });
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_GT(stepUntil([&] { return p->panelState == PanelMoverState::onscreen; }), 10);
}

TEST_F(PanelMoverTest, ImageFaderFollowsItsPanelOrTheDefaultDuration) {
    engine::GameObject* holder = uikit::stretched(root.canvas, "Backdrop");
    auto* image = holder->addComponent<engine::Image>();
    image->setColor({0.2f, 0.4f, 0.6f, 1});
    auto* fader = holder->addComponent<PanelImageFader>();
    fader->theImage = image;
    fader->maxAlpha = 0.8f;
    // Sent by hand, as the holder has no mover that would announce a move.
    holder->broadcastMessage("panelWillMoveIn");
    EXPECT_FLOAT_EQ(image->color().a, 0);
    step(10);
    EXPECT_GT(image->color().a, 0);
    EXPECT_LT(image->color().a, 0.8f);
    const int frames = stepUntil([&] { return image->color().a >= 0.8f; });
    // The ten frames stepped above belong to the same fade: 21 in all for 0.35 s.
    EXPECT_GE(frames + 10, 21); // 0.35 s without a mover
    EXPECT_LE(frames + 10, 23);
    // The fade changes alpha and leaves the colour alone, on the way in and on the way out.
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);

    holder->broadcastMessage("panelWillMoveOut");
    stepUntil([&] { return image->color().a <= 0; });
    EXPECT_FLOAT_EQ(image->color().a, 0);
    EXPECT_FLOAT_EQ(image->color().b, 0.6f);
}

TEST_F(PanelMoverTest, CustomCurvesAreFollowedUnclampedPastTheRestPosition) {
    engine::GameObject* object = uikit::stretched(root.helper->gameObject(), "Bouncy");
    auto* p = object->addComponent<PanelMoverWithCustomAnimation>();
    // Halfway through the curve stands at 1.5: the panel passes its rest position and comes back.
    p->moveIn = engine::AnimationCurve{{0, 0}, {0.5f, 1.5f}, {1, 1}};
    boot();
    p->movePanelIn();
    // Starts far below any position the panel can take, so the first sample replaces it.
    float highest = -1e9f;
    stepUntil([&] {
        highest = std::max(highest, positionOf(p).y);
        return p->panelState == PanelMoverState::onscreen;
    });
    // From 3840 below, a curve value of 1.5 lies 1920 above the rest position. Sampling by frame
    // may miss the peak, hence the lower bound of 1000. Clamped at 1, the panel would get no
    // higher than 0.
    EXPECT_GT(highest, 1000); // well above the rest position at 0
    EXPECT_FLOAT_EQ(positionOf(p).y, 0);
}

} // namespace
} // namespace uitest
