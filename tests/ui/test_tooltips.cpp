/*
 * Drives tooltip bubbles and the tutorial pointer through the notifier controller and checks what
 * the scene shows after a given stretch of game time. Bubble tests read their evidence from
 * timelineJournal, where the fake timelines log "Layout.front", "Layout.forward" and
 * "Layout.reverse". The controller records a bubble by its source object, so bubbleAt returning
 * null is the sign that it has been handed back. Pointer tests follow the finger from parking
 * through the glide to the tapping, and back to parking. A play-out lasts half a second, and most
 * waits are chosen to fall clearly before or after such a boundary.
 */
#include "tests/ui/test_tooltips_fixture.h"

#include "ui/tooltips/ToolTipTarget.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace uitest;

namespace {

// Matches by substring, so "reverse" counts that move for whichever layout made it, while
// "LeftAndUp.reverse" counts one layout's. An entry counts once however often the part occurs in
// it.
int countOf(const std::vector<std::string>& entries, const std::string& part) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const std::string& e) {
        return e.find(part) != std::string::npos;
    }));
}

} // namespace

// ---- bubbles ----

TEST_F(TooltipTest, BubbleTakesTheAnchorsPlaceAndShowsOnlyItsLayout) {
    engine::Button* before = makeButton("Before");
    engine::Button* anchor = makeButton("Anchor", {120, -300});
    engine::GameObject* source = anchor->gameObject();
    PopupNotifierController::popToolTipAtSourceWithContent(source, "Tap to shop",
                                                           ToolTipDirection::rightAndDown, nullptr);
    ToolTipPopper* bubble = bubbleAt(source);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->gameObject()->parent(), screen);
    // Before is child 0 and the anchor child 1 until the pop. The bubble goes in at the anchor's
    // index and pushes the anchor up to 2, so the order of the other children is kept.
    EXPECT_EQ(before->gameObject()->siblingIndex(), 0);
    EXPECT_EQ(bubble->gameObject()->siblingIndex(), 1);
    EXPECT_EQ(source->siblingIndex(), 2); // drawn over the bubble
    EXPECT_TRUE(near(bubble->transform()->position(), source->transform()->position()));
    ASSERT_NE(shownText(bubble), nullptr);
    EXPECT_EQ(shownText(bubble)->text(), "Tap to shop");
    // Layouts are named after their direction, so the name of the text's parent proves that the
    // text belongs to the layout that was asked for.
    EXPECT_EQ(shownText(bubble)->gameObject()->parent()->name(), "RightAndDown");
    EXPECT_EQ(bubble->animatorInUse.get(), bubble->rightAndDownAnimator.get());
    // Only the last entry is compared, because a pop first logs a "front" for the layouts it
    // resets.
    EXPECT_EQ(timelineJournal.back(), "RightAndDown.forward");
}

TEST_F(TooltipTest, ClearTipSetsEveryLayoutToItsStartInOrder) {
    engine::GameObject* source = makeButton("Anchor")->gameObject();
    PopupNotifierController::popToolTipAtSourceWithContent(source, "x", ToolTipDirection::leftAndLeft,
                                                           nullptr);
    // Seven resets come first, one for each layout, then the chosen layout alone plays.
    // LeftAndLeft therefore appears twice. The whole journal is compared, so an extra, missing or
    // reordered call fails.
    const std::vector<std::string> expected = {
        "LeftAndUp.front",  "RightAndDown.front", "RightAndOut.front",    "LeftAndDown.front",
        "LeftAndOut.front", "LeftAndLeft.front",  "FloorBoostLeft.front", "LeftAndLeft.forward"};
    EXPECT_EQ(timelineJournal, expected);
}

// When a bubble with 4 s to show starts to play out, given a tap (or none) at 1 s.
TEST_F(TooltipTest, BubbleHidesAfterItsTimeOrAtATap) {
    struct Case {
        const char* name;
        bool tapAtOneSecond;
        bool dismissable;
        // Seconds from the pop to the start of the play-out, not to the bubble's removal, which
        // comes half a second later.
        float hidesAt;
    } cases[] = {
        {"untouched", false, true, 4.0f},
        {"tapped", true, true, 1.0f},
        {"tapped but undismissable", true, false, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one journal. A "reverse" left by the case before would be found in frame
        // 0 and give a hiding time of zero.
        timelineJournal.clear();
        engine::GameObject* source = makeButton(std::string("Anchor ") + c.name)->gameObject();
        PopupNotifierController::popToolTipAtSourceWithContent(source, "tip", ToolTipDirection::leftAndUp,
                                                               4.0f, nullptr);
        if (!c.dismissable) PopupNotifierController::markTooltipAtSourceAsUndismissable(source);
        ToolTipPopper* bubble = bubbleAt(source);
        ASSERT_NE(bubble, nullptr);
        const float shownAt = engine::Time::time();
        float hidAt = -1;
        // 400 frames are about 6.7 s, well past the longest expected 4 s. If the bubble never
        // hides, hidAt stays at -1 and the comparison below fails instead of the loop running on.
        for (int frame = 0; frame < 400 && hidAt < 0; ++frame) {
            // Frame 60 is reached after 60 steps, which is 1 s. The tap comes before the journal
            // check, so a play-out it starts at once is timed in the same frame.
            if (c.tapAtOneSecond && frame == 60) bubble->tooltipWasPressed();
            if (countOf(timelineJournal, "LeftAndUp.reverse") > 0)
                hidAt = engine::Time::time() - shownAt;
            else
                step();
        }
        // One and a half frames of slack, 0.025 s, since hiding can only be noticed on a whole
        // frame.
        EXPECT_NEAR(hidAt, c.hidesAt, 1.5f / 60);
        stepSeconds(1); // the reverse play ends: the bubble is gone
        EXPECT_EQ(bubbleAt(source), nullptr);
    }
}

TEST_F(TooltipTest, CompletionRunsAfterThePlayOutOnceTheBubbleWasHandedBack) {
    engine::GameObject* source = makeButton("Anchor")->gameObject();
    int calls = 0;
    // Starts as true so that the final check passes only if the callback ran and found no bubble
    // at the source.
    bool stillRecorded = true;
    float calledAt = -1;
    const float start = engine::Time::time();
    PopupNotifierController::popToolTipAtSourceWithContent(source, "tip", ToolTipDirection::leftAndUp, 2.0f,
                                                           [&] {
                                                               ++calls;
                                                               stillRecorded = bubbleAt(source) != nullptr;
                                                               calledAt = engine::Time::time() - start;
                                                           });
    // 2.2 s lies between the start of the play-out at 2.0 s and its end at 2.5 s.
    stepSeconds(2.2f);
    EXPECT_EQ(calls, 0); // still playing out
    stepSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stillRecorded);
    // 2 s on show plus the half second of the fake timeline gives 2.5 s. The slack is two and a
    // half frames, about 0.04 s.
    EXPECT_NEAR(calledAt, 2.5f, 2.5f / 60);
}

// A tap while it plays out used to snap the bubble back in and start the play out over.
TEST_F(TooltipTest, TapWhilePlayingOutDoesNotRestartIt) {
    engine::GameObject* source = makeButton("Anchor")->gameObject();
    int calls = 0;
    PopupNotifierController::popToolTipAtSourceWithContent(source, "tip", ToolTipDirection::leftAndUp, 1.0f,
                                                           [&] { ++calls; });
    ToolTipPopper* bubble = bubbleAt(source);
    // Hiding starts at 1.0 s and ends at 1.5 s, so at 1.2 s the bubble still exists and the
    // pointer to it can be used.
    stepSeconds(1.2f);
    ASSERT_TRUE(bubble->isHiding());
    bubble->tooltipWasPressed();
    // A second pop at the same source is tried as well as the tap; neither may start another
    // play-out.
    PopupNotifierController::popToolTipAtSource(source, "tip");
    EXPECT_EQ(countOf(timelineJournal, "reverse"), 1);
    // This reaches 1.6 s. The first play-out ends at 1.5 s, but one restarted at 1.2 s would last
    // until 1.7 s and leave calls at 0.
    stepSeconds(0.4f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TooltipTest, BubbleGoesEvenWithoutAnAnimationDriver) {
    // Empty hooks replace the fake driver that SetUp installed, so nothing will report the end of
    // a play-out.
    ToolTipAnimationHooks::current() = ToolTipAnimationHooks{};
    engine::GameObject* source = makeButton("Anchor")->gameObject();
    int calls = 0;
    PopupNotifierController::popToolTipAtSourceWithContent(source, "tip", ToolTipDirection::leftAndUp, 1.0f,
                                                           [&] { ++calls; });
    ASSERT_NE(bubbleAt(source), nullptr);
    // With no animation to wait for, completion is due at 1.0 s. The fake timeline would have
    // delayed it to 1.5 s, beyond this wait.
    stepSeconds(1.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bubbleAt(source), nullptr);
}

TEST_F(TooltipTest, BubbleMarksItsPlaceWithACrossForSceneTools) {
    std::vector<std::pair<engine::Vector3, float>> crosses;
    // The hook refers to a local list, so it must not be called after this test; TearDown empties
    // it.
    DebugDrawHooks::current().drawCross = [&](const engine::Vector3& at, float size) {
        crosses.emplace_back(at, size);
    };
    engine::GameObject* source = makeButton("Anchor")->gameObject();
    PopupNotifierController::popToolTipAtSource(source, "tip");
    ToolTipPopper* bubble = bubbleAt(source);
    bubble->onDrawGizmos();
    // Must stop the test on failure, because the next lines index the first cross.
    ASSERT_EQ(crosses.size(), 1u);
    EXPECT_TRUE(near(crosses[0].first, bubble->transform()->position()));
    EXPECT_EQ(crosses[0].second, 100);
}

TEST_F(TooltipTest, ToolTipTargetPopsAtOnceAndPressesToggleIt) {
    engine::GameObject* object = uikit::image(screen, "Help", {0, 0}, {100, 100})->gameObject();
    auto* target = object->addComponent<ToolTipTarget>();
    // Setting up the tip also pops it, which is why a bubble is expected before the first press.
    target->setUpTheTip("HELP_TIP", ToolTipDirection::leftAndDown);
    ToolTipPopper* bubble = bubbleAt(object);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(shownText(bubble)->text(), "help_tip"); // no texts loaded: the key, lower-cased
    EXPECT_EQ(bubble->animatorInUse.get(), bubble->leftAndDownAnimator.get());
    target->onClick().invoke(); // dismisses
    // Outlasts the half-second play-out. Until that ends the source still has its bubble, and the
    // next press would not meet an empty place.
    stepSeconds(0.6f);
    EXPECT_EQ(bubbleAt(object), nullptr);
    target->onClick().invoke(); // pops again
    EXPECT_NE(bubbleAt(object), nullptr);
    target->setUpTheTip("HELP_TIP", ToolTipDirection::leftAndDown); // a second set-up adds no second listener
    EXPECT_EQ(target->onClick().runtimeListenerCount(), 1u);
}

// ---- anchors and the pointer ----

TEST_F(TooltipTest, AnchorsAreFoundByIdWithoutRegardToCaseWhileActive) {
    engine::Button* shop = makeButton("Shop");
    tooltipbuilder::addTargetAnchor(shop->gameObject(), "shop_button");
    engine::Button* hidden = makeButton("Hidden");
    tooltipbuilder::addTargetAnchor(hidden->gameObject(), "hidden_button");
    // The anchor component stays on the object; being inactive is enough to make its id
    // unavailable.
    hidden->gameObject()->setActive(false);

    EXPECT_EQ(follower->findTarget("SHOP_BUTTON"), shop->getComponent<TargetAnchor>());
    EXPECT_TRUE(TargetFollower::targetIsAvailable("Shop_Button"));
    EXPECT_EQ(TargetFollower::targetButtonWithID("shop_BUTTON"), shop);
    EXPECT_FALSE(TargetFollower::targetIsAvailable("hidden_button"));
    // The id has to match as a whole: "shop" is only the start of "shop_button", and the object's
    // own name, "Shop", does not count.
    EXPECT_FALSE(TargetFollower::targetIsAvailable("shop"));
    EXPECT_EQ(TargetFollower::targetButtonWithID("nothing"), nullptr);
    TargetFollower::enableTargetButton("SHOP_BUTTON", false);
    EXPECT_FALSE(shop->interactable());
    TargetFollower::enableTargetButton("shop_button", true);
    EXPECT_TRUE(shop->interactable());
}

TEST_F(TooltipTest, PointerGlidesInTimeThenTapsUntilTheButtonIsPressed) {
    engine::Button* shop = makeButton("Shop", {200, 300});
    TargetAnchor* anchor = tooltipbuilder::addTargetAnchor(shop->gameObject(), "shop_button", {10, -20, 0});
    step();
    // The goal is asked of the anchor, which was given an offset, rather than worked out from the
    // button's position.
    const engine::Vector3 goal = anchor->targetPosition();
    ASSERT_TRUE(near(follower->transform()->position(), parking));

    PopupNotifierController::showPointerAtAnchorID("SHOP_BUTTON");
    EXPECT_TRUE(follower->isGliding());
    EXPECT_FALSE(fingerIsDown());
    shop->onClick().invoke(); // still gliding: not reported
    // The default glide is bracketed: still under way after 0.3 s, finished by 0.5 s.
    stepSeconds(0.3f);
    EXPECT_TRUE(follower->isGliding());
    EXPECT_FALSE(near(follower->transform()->position(), goal));
    stepSeconds(0.2f);
    EXPECT_FALSE(follower->isGliding());
    EXPECT_TRUE(near(follower->transform()->position(), goal));
    EXPECT_EQ(follower->myTarget.get(), anchor);

    // Down at once on arrival, then switching every second.
    EXPECT_TRUE(fingerIsDown());
    // The finger is down for the first second, up for the second and down again in the third, so
    // each wait crosses exactly one switch.
    stepSeconds(1.0f);
    EXPECT_FALSE(fingerIsDown());
    stepSeconds(1.0f);
    EXPECT_TRUE(fingerIsDown());

    // It keeps up with a moving button.
    uikit::rectOf(shop->gameObject())->setAnchoredPosition({-100, 0});
    step();
    EXPECT_TRUE(near(follower->transform()->position(), anchor->targetPosition()));

    // The same press that was ignored during the glide now releases the target, parks the pointer
    // and lifts the finger.
    shop->onClick().invoke();
    EXPECT_EQ(follower->myTarget.get(), nullptr);
    EXPECT_TRUE(near(follower->transform()->position(), parking));
    EXPECT_FALSE(fingerIsDown());
    // Longer than the one-second switching time, so a tapping loop that was still running would
    // have had its turn.
    stepSeconds(1.5f);
    EXPECT_FALSE(fingerIsDown()); // tapping has stopped
}

TEST_F(TooltipTest, PointerTakesOverATooltipButtonsPress) {
    engine::GameObject* object = uikit::image(screen, "Help", {0, 0}, {100, 100})->gameObject();
    auto* target = object->addComponent<ToolTipTarget>();
    target->setUpTheTip("HELP_TIP", ToolTipDirection::leftAndUp);
    // The set-up popped a bubble; it is cleared so that the check after the press can only see a
    // new one.
    PopupNotifierController::clearTooltipAtSource(object);
    tooltipbuilder::addTargetAnchor(object, "help");
    controller->pointFingerAtButton("help", 0.1f);
    stepSeconds(0.2f);
    ASSERT_EQ(follower->myTarget.get(), object->getComponent<TargetAnchor>());
    // The count alone cannot tell whose listener is left. The press below does: it parks the
    // pointer and pops no bubble.
    EXPECT_EQ(target->onClick().runtimeListenerCount(), 1u);
    target->onClick().invoke();
    EXPECT_EQ(bubbleAt(object), nullptr); // the tooltip listener was removed
    EXPECT_TRUE(near(follower->transform()->position(), parking));
}

TEST_F(TooltipTest, AnchorWithoutAKnownButtonReportsNoPresses) {
    engine::Button* shop = makeButton("Shop");
    // The component is added directly, not through the builder, so the anchor has an id but has
    // not been given its button.
    auto* anchor = shop->gameObject()->addComponent<TargetAnchor>();
    anchor->anchorID = "shop";
    int pressed = 0;
    anchor->listenForButtonTap([&] { ++pressed; });
    shop->onClick().invoke();
    EXPECT_EQ(pressed, 0);
    anchor->enableButtonInteraction(true); // finds and keeps the button
    // The earlier request was not kept for later, so listening has to be repeated once the button
    // is known. One press then counts once, not twice.
    anchor->listenForButtonTap([&] { ++pressed; });
    shop->onClick().invoke();
    EXPECT_EQ(pressed, 1);
    anchor->unlisten();
    shop->onClick().invoke();
    EXPECT_EQ(pressed, 1);
}

// Sent away during its glide, the finger used to arrive anyway and tap there.
TEST_F(TooltipTest, PointerSentAwayDuringItsGlideStaysParked) {
    engine::Button* shop = makeButton("Shop", {200, 300});
    tooltipbuilder::addTargetAnchor(shop->gameObject(), "shop_button");
    PopupNotifierController::showPointerAtAnchorID("shop_button");
    stepSeconds(0.2f);
    controller->clearPointer();
    // Well past the time the glide would have ended, so a late arrival would show.
    stepSeconds(1.0f);
    EXPECT_EQ(follower->myTarget.get(), nullptr);
    EXPECT_TRUE(near(follower->transform()->position(), parking));
    EXPECT_FALSE(fingerIsDown());
}

TEST_F(TooltipTest, PointerStaysParkedForAnUnknownOrVanishedAnchor) {
    PopupNotifierController::showPointerAtAnchorID("no_such_button");
    stepSeconds(1.0f);
    EXPECT_TRUE(near(follower->transform()->position(), parking));
    EXPECT_FALSE(fingerIsDown());

    engine::Button* shop = makeButton("Shop", {200, 300});
    tooltipbuilder::addTargetAnchor(shop->gameObject(), "shop_button");
    PopupNotifierController::showPointerAtAnchorID("shop_button");
    stepSeconds(0.2f);
    // The button goes 0.2 s into the glide, so the follower has to notice on its own that its
    // target no longer exists.
    engine::destroy(shop->gameObject());
    stepSeconds(1.0f);
    EXPECT_EQ(follower->myTarget.get(), nullptr);
    EXPECT_TRUE(near(follower->transform()->position(), parking));
    EXPECT_FALSE(fingerIsDown());
}
