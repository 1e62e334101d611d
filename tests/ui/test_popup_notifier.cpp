/*
 * Checks the two things the notifier controller shows: a queue of notes that share one panel, and
 * tooltip bubbles recorded by the object they point at. A note stays for its show time, then the
 * panel slides out and a pause follows before the next one, so the queue tests measure seconds
 * between notes. A tap cuts a note short but not the pause. The tooltip tests watch that the
 * record of shown bubbles agrees with the bubbles that exist, however a bubble ends.
 */
#include "tests/ui/test_tooltips_fixture.h"

#include "engine/core/render/Picture.h"

#include <gtest/gtest.h>

#include <optional>

using namespace uitest;

namespace {

class PopupNotifierTest : public TooltipTest {
protected:
    std::string shownTitle() const { return display->sign->text(); }
    // True only after the panel has arrived, not while it is sliding in.
    bool panelIsIn() const { return notifierPanel->panelState == PanelMoverState::onscreen; }
    // Steps until the panel shows the title; gives the seconds it took, or -1.
    float secondsUntilShowing(const std::string& title, float limit = 20) {
        const float start = engine::Time::time();
        // The limit is in seconds at 60 frames each, so the default of 20 gives up after 1200
        // frames.
        for (int i = 0; i < limit * 60; ++i) {
            // Both conditions count: the title says which note it is, and the moving state marks
            // the moment it starts to come in. The time is therefore taken to the start of the
            // slide, not to its end.
            if (notifierPanel->panelState == PanelMoverState::movingOnscreen && shownTitle() == title)
                return engine::Time::time() - start;
            step();
        }
        return -1;
    }
};

} // namespace

TEST_F(PopupNotifierTest, NotesShowInOrderEachForItsTimeWithAPauseBetween) {
    PopupNotifierController::showPopup("First", "one");
    PopupNotifierController::showPopup("Second", "two");
    PopupNotifierController::showPopup("Third", "three");
    // The first note is shown within its own call; the other two are left in the queue, hence the
    // size of 2 below.
    EXPECT_TRUE(controller->queueIsActive);
    EXPECT_TRUE(controller->noteIsShowing);
    EXPECT_EQ(shownTitle(), "First");
    EXPECT_EQ(display->speechBubble->text(), "one");
    // The pause is longer than the slide out by a tenth of a second, so the panel is off screen
    // before it is asked in again.
    EXPECT_FLOAT_EQ(controller->nextNoteDelay, notifierPanel->easeOut + 0.1f);
    EXPECT_EQ(controller->noteQueue.size(), 2u);

    const float gap = controller->noteShowSeconds + controller->nextNoteDelay; // 4 + 0.35 + 0.1
    // The tolerance is two and a half frames, about 0.04 s, since a timer can only end on a frame.
    EXPECT_NEAR(secondsUntilShowing("Second"), gap, 2.5f / 60);
    EXPECT_EQ(display->speechBubble->text(), "two");
    // Measured from the moment the second note started, so the whole gap of 4.45 s applies again.
    EXPECT_NEAR(secondsUntilShowing("Third"), gap, 2.5f / 60);
    stepSeconds(gap + 0.1f);
    // After the last note the queue must come to rest by itself, or a later showPopup would only
    // add to it.
    EXPECT_FALSE(controller->queueIsActive);
    EXPECT_FALSE(controller->noteIsShowing);
    EXPECT_EQ(notifierPanel->panelState, PanelMoverState::offscreen);
}

TEST_F(PopupNotifierTest, TapTakesTheShowingNoteAwayAndShowsTheNextAfterThePause) {
    PopupNotifierController::showPopup("First", "one");
    PopupNotifierController::showPopup("Second", "two");
    // Long enough for the slide in of 0.35 s, well short of the 4 s the note would stay.
    stepSeconds(1);
    ASSERT_TRUE(panelIsIn());
    // Through the strip's button, as a tap reaches it.
    notifierPanel->gameObject()->findChild("NoteStrip")->getComponent<engine::Button>()->onClick().invoke();
    EXPECT_EQ(notifierPanel->panelState, PanelMoverState::movingOffscreen);
    // Only the pause of 0.45 s remains; the other 3 s of the first note are dropped.
    EXPECT_NEAR(secondsUntilShowing("Second"), controller->nextNoteDelay, 2.5f / 60);
    // The second keeps its full time.
    stepSeconds(controller->noteShowSeconds - 0.1f);
    // The first note's timer would have run out about 2.55 s into the second note (4 - 1 - 0.45).
    // Still showing after 3.9 s means that timer no longer counts.
    EXPECT_TRUE(controller->noteIsShowing);
    stepSeconds(0.2f);
    EXPECT_FALSE(controller->noteIsShowing);
}

TEST_F(PopupNotifierTest, TapWithoutAShowingNoteDoesNothing) {
    PopupNotifierController::cancel(); // idle
    EXPECT_FALSE(controller->queueIsActive);
    EXPECT_EQ(notifierPanel->panelState, PanelMoverState::offscreen);

    PopupNotifierController::showPopup("Only", "one");
    PopupNotifierController::showPopup("Next", "two");
    stepSeconds(controller->noteShowSeconds + 0.1f); // timed out, in the pause
    // The panel has begun to leave and no note is showing, so a tap now has nothing to take away.
    ASSERT_FALSE(controller->noteIsShowing);
    PopupNotifierController::cancel();
    // A tenth of a second of the pause is used up and 0.35 s is left. The tap neither shortens the
    // pause nor starts it again.
    EXPECT_NEAR(secondsUntilShowing("Next"), controller->nextNoteDelay - 0.1f, 2.5f / 60);
}

TEST_F(PopupNotifierTest, NoteAddedWhileTheQueueRunsOnlyWaitsItsTurn) {
    PopupNotifierController::showPopup("First", "one");
    stepSeconds(2);
    PopupNotifierController::showPopup("Second", "two");
    EXPECT_EQ(shownTitle(), "First");
    // Two of the four seconds are gone, so the wait is the other two plus the pause. Adding a note
    // does not restart the showing one's time.
    EXPECT_NEAR(secondsUntilShowing("Second"), 2 + controller->nextNoteDelay, 2.5f / 60);
}

TEST_F(PopupNotifierTest, QueueStartsAgainAfterTheControllerWasSwitchedOff) {
    PopupNotifierController::showPopup("First", "one");
    PopupNotifierController::showPopup("Lost in the pause", "two");
    // Switching the object off stops the running queue, but the waiting note stays in it.
    controller->gameObject()->setActive(false);
    controller->gameObject()->setActive(true);
    PopupNotifierController::showPopup("Third", "three");
    EXPECT_TRUE(controller->queueIsActive);
    // The restarted queue takes the oldest waiting note first, so the third stands behind the one
    // left over.
    EXPECT_EQ(shownTitle(), "Lost in the pause");
}

TEST_F(PopupNotifierTest, NoteIconAndTextsGoToThePanel) {
    auto icon = engine::Picture::fromSvg(
        "floor-icon",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
    PopupNotifierController::showPopup("Title", "Body", icon);
    EXPECT_EQ(display->floorIcon->picture, icon);
    EXPECT_EQ(display->sign->text(), "Title");
    EXPECT_EQ(display->speechBubble->text(), "Body");
    // The display gets its content as a std::any and has to check the type; an int leaves the
    // texts as they were.
    display->setPanelContext(std::any(42)); // not a note: ignored
    EXPECT_EQ(display->sign->text(), "Title");
}

// ---- tooltips through the controller ----

TEST_F(PopupNotifierTest, SecondPopAtAnAnchorHidesItsBubbleAndAThirdOpensANewOne) {
    engine::GameObject* source = makeButton("Anchor")->gameObject();
    PopupNotifierController::popToolTipAtSource(source, "FIRST_TIP");
    ToolTipPopper* first = bubbleAt(source);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(shownText(first)->text(), "first_tip");
    // A second pop at the same anchor works as a toggle: it hides the bubble that is there, and
    // its own text is not shown.
    PopupNotifierController::popToolTipAtSource(source, "SECOND_TIP");
    EXPECT_EQ(bubbleAt(source), first);
    EXPECT_TRUE(first->isHiding());
    // The bubble stays on record while it hides, which keeps the anchor taken until it is gone.
    EXPECT_EQ(controller->tipsShowing.size(), 1u);
    stepSeconds(0.6f);
    EXPECT_EQ(bubbleAt(source), nullptr);
    PopupNotifierController::popToolTipAtSource(source, "SECOND_TIP");
    ToolTipPopper* second = bubbleAt(source);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(shownText(second)->text(), "second_tip");
    // A pop that names no time takes the controller's note time.
    EXPECT_FLOAT_EQ(second->showTime, controller->noteShowSeconds);
    EXPECT_TRUE(second->dismissable);
}

TEST_F(PopupNotifierTest, PopAtAMissingOrInactiveSourceWarnsAndShowsNothing) {
    engine::GameObject* hidden = makeButton("HiddenAnchor")->gameObject();
    hidden->setActive(false);
    PopupNotifierController::popToolTipAtSource(hidden, "TIP");
    PopupNotifierController::popToolTipAtSource(nullptr, "TIP");
    EXPECT_TRUE(controller->tipsShowing.empty());
    // The message ends with the name of the source, and a null source has none to add. The count
    // goes by part of the text, so the shorter form below matches both warnings.
    EXPECT_EQ(logged(engine::LogType::Warning,
                     "[Popupnotifiercontroller ] Tool tip source is null or inactiveHiddenAnchor"),
              1);
    EXPECT_EQ(
        logged(engine::LogType::Warning, "[Popupnotifiercontroller ] Tool tip source is null or inactive"),
        2);
}

TEST_F(PopupNotifierTest, ClearedTooltipGoesAtOnceWithoutItsCallback) {
    engine::GameObject* source = makeButton("Anchor")->gameObject();
    int calls = 0;
    PopupNotifierController::popToolTipAtSourceWithContent(source, "tip", ToolTipDirection::leftAndUp,
                                                           [&] { ++calls; });
    ToolTipPopper* bubble = bubbleAt(source);
    // The handle tells when the bubble has been destroyed, which the plain pointer cannot.
    engine::Handle<ToolTipPopper> handle(bubble);
    PopupNotifierController::clearTooltipAtSource(source);
    EXPECT_EQ(bubbleAt(source), nullptr);
    // Within the same frame the object still exists, already switched off; it goes with the next
    // step.
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    step();
    EXPECT_TRUE(handle.isNone());
    // Longer than the 4 s show time, so a timer left running would call back in this span.
    stepSeconds(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(PopupNotifierTest, BubbleLostWithItsAnchorsParentLeavesNoEntryBehind) {
    engine::GameObject* group = uikit::stretched(screen, "Group");
    engine::GameObject* source = uikit::button(group, "Anchor", {0, 0}, {100, 100})->gameObject();
    PopupNotifierController::popToolTipAtSource(source, "tip");
    // The bubble goes down with the parent object, without passing through the controller's own
    // clearing.
    engine::destroy(group);
    step();
    engine::GameObject* other = makeButton("Other")->gameObject();
    PopupNotifierController::popToolTipAtSource(other, "tip");
    // One entry, the new one: the lost bubble's record is gone by now.
    EXPECT_EQ(controller->tipsShowing.size(), 1u);
    EXPECT_NE(bubbleAt(other), nullptr);
}

TEST_F(PopupNotifierTest, BubbleWithNoTimeToShowIsNotLeftRecorded) {
    // With empty hooks and no show time the bubble can be finished before the pop call is over. A
    // record written after that would never be removed.
    ToolTipAnimationHooks::current() = ToolTipAnimationHooks{}; // plays complete at once
    engine::GameObject* source = makeButton("Anchor")->gameObject();
    int calls = 0;
    PopupNotifierController::popToolTipAtSourceWithContent(source, "tip", ToolTipDirection::leftAndUp, 0.0f,
                                                           [&] { ++calls; });
    step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(controller->tipsShowing.empty());
}

TEST_F(PopupNotifierTest, TemplateThatMakesNoBubbleIsReportedAndRecordsNothing) {
    // No template of this name exists, so no bubble comes back, and recording one anyway would
    // block the anchor.
    controller->toolTipTemplate = "NoSuchTemplate";
    engine::GameObject* source = makeButton("Anchor")->gameObject();
    PopupNotifierController::popToolTipAtSource(source, "tip");
    EXPECT_TRUE(controller->tipsShowing.empty());
    EXPECT_EQ(logged(engine::LogType::Warning, "NoSuchTemplate"), 1);
}
