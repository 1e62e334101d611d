// The carousel: page positions, drag and fling then snap, announcements of the selected page,
// stepping and explicit selection.

#include "CarouselFixture.h"
#include "ui/config/UiTuningKeys.h"

#include <cmath>

using engine::TouchPhase;
using engine::Vector2;
using uitest::CarouselTest;
using uitest::PageDef;

namespace {

std::vector<PageDef> bodies(int n) {
    std::vector<PageDef> out;
    for (int i = 0; i < n; ++i)
        out.push_back({"body_" + std::to_string(i), AvatarUnlockType::Body});
    return out;
}

class CarouselLayout : public CarouselTest, public ::testing::WithParamInterface<int> {};

TEST_P(CarouselLayout, CentresTheMiddleOfTheListAtZeroAndStartsOnTheFirstPage) {
    const int n = GetParam();
    build(bodies(n));
    step();
    snap->Initialize();

    ASSERT_TRUE(snap->initialized());
    ASSERT_EQ(snap->optionCount(), n);
    ASSERT_EQ(static_cast<int>(snap->positions().size()), n);
    for (int i = 0; i < n; ++i) {
        EXPECT_FLOAT_EQ(snap->positions()[i].x, ((n - 1) / 2.0f - i) * kStep) << i;
        EXPECT_EQ(snap->options()[i], pages[i].option);
    }
    EXPECT_EQ(snap->containerSize(), static_cast<int>(kStep * n - 20));
    // Each page is a square as wide as the carousel; the row reaches one screen further per page.
    EXPECT_EQ(uikit::rectOf(pages.back().option->gameObject())->sizeDelta(), (Vector2{300, 300}));
    EXPECT_FLOAT_EQ(content->sizeDelta().x, (n - 1) * 540.0f);
    // The row stands on the first page at once, and the first page is announced next frame.
    EXPECT_FLOAT_EQ(rowX(), snap->positions()[0].x);
    EXPECT_TRUE(announced.empty());
    step();
    EXPECT_EQ(indices(), std::vector<int>{0});
    EXPECT_EQ(snap->CurrentOptionId(), "body_0");
    EXPECT_FALSE(snap->isSnapping());
}

INSTANTIATE_TEST_SUITE_P(Counts, CarouselLayout, ::testing::Values(1, 3, 4));

TEST_F(CarouselTest, AnEmptyRowIsLoggedAndNeverAnnounced) {
    build({});
    step();
    snap->Initialize();
    step(30);
    EXPECT_TRUE(
        log.contains(engine::LogType::Warning, "[HorizontalScrollSnap] Carousel has no options to show."));
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(snap->CurrentOptionIndex(), 0);
    EXPECT_EQ(snap->CurrentOption(), nullptr);
    EXPECT_EQ(snap->CurrentOptionId(), "");
    snap->NextOption();
    snap->PreviousOption();
    EXPECT_FALSE(snap->isSnapping());
}

TEST_F(CarouselTest, DoesNothingBeforeItIsInitialised) {
    build(bodies(3));
    step(30);
    snap->NextOption();
    step(30);
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(snap->isSnapping());
}

TEST_F(CarouselTest, ASlowDragSnapsToTheNearestPageInTheFrameOfTheRelease) {
    buildAndSettle(bodies(3));
    ASSERT_FLOAT_EQ(rowX(), 200);
    // 240 px to the left in 8 moves; the first 30 px cross the drag threshold, so the row follows
    // the other 210 and stops at -10, nearest the middle page.
    events->drag(kCentre, kCentre + Vector2{-240, 0}, 8);
    EXPECT_NEAR(rowX(), -10, 0.01f);
    EXPECT_TRUE(snap->isSnapping());
    EXPECT_EQ(snap->snapTarget(), snap->positions()[1]);
    EXPECT_EQ(indices(), std::vector<int>{0});

    ASSERT_TRUE(settle());
    EXPECT_FLOAT_EQ(rowX(), 0);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(snap->CurrentOptionId(), "body_1");
    EXPECT_EQ(snap->CurrentOption(), pages[1].option);
    step(30);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1}));
}

TEST_F(CarouselTest, AShortDragSnapsBackToThePageItLeft) {
    buildAndSettle(bodies(3));
    events->drag(kCentre, kCentre + Vector2{-100, 0}, 4);
    EXPECT_NEAR(rowX(), 125, 0.01f);
    ASSERT_TRUE(settle());
    EXPECT_FLOAT_EQ(rowX(), 200);
    step(30);
    EXPECT_EQ(indices(), std::vector<int>{0});
}

// Releases a drag at row position x with the scroll view moving at speed vx.
struct ReleaseCase {
    float x;
    float vx;
    int page;
};

class ReleaseChoice : public CarouselTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseChoice, TheRowsMotionAtReleasePushesTheChoiceBackBySixty) {
    const ReleaseCase c = GetParam();
    buildAndSettle(bodies(3));
    content->setAnchoredPosition({c.x, 0});
    scroll->setVelocity({c.vx, 0});
    EXPECT_FLOAT_EQ(snap->GetSnapOffset().x, c.vx > 0 ? -60.0f : c.vx < 0 ? 60.0f : 0.0f);
    engine::PointerEventData release;
    snap->onEndDrag(release);
    // At 500 or less the row does not run on: the snap starts at once.
    EXPECT_TRUE(snap->isSnapping());
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
    EXPECT_EQ(snap->snapTarget(), snap->positions()[c.page]);
}

INSTANTIATE_TEST_SUITE_P(Table, ReleaseChoice,
                         ::testing::Values(ReleaseCase{-110, -400, 1}, ReleaseCase{-110, 400, 2},
                                           ReleaseCase{-110, 0, 2}, ReleaseCase{-90, 400, 2},
                                           ReleaseCase{-90, 0, 1}, ReleaseCase{-90, -500, 1},
                                           ReleaseCase{150, 300, 1}, ReleaseCase{150, -300, 0}));

TEST_F(CarouselTest, ReleasedOnAVerticalOnlyScrollViewTheRowIsLeftAlone) {
    buildAndSettle(bodies(3));
    scroll->horizontal = false;
    content->setAnchoredPosition({-90, 0});
    engine::PointerEventData release;
    snap->onEndDrag(release);
    EXPECT_FALSE(snap->isSnapping());
}

// A fling: the row runs on while it is fast and near the middle, then snaps.
struct FlingCase {
    float releaseSpeed;
    bool stoppedBySpeed; // else by reaching 0.4 x the row's length (232) from zero
    int page;
};

class Fling : public CarouselTest, public ::testing::WithParamInterface<FlingCase> {};

TEST_P(Fling, RunsOnWhileFastAndNearTheMiddleThenSnaps) {
    const FlingCase c = GetParam();
    buildAndSettle(bodies(3));
    // Grab the row and pull it a little towards the next page, one move per frame.
    events->injectPointer(1, TouchPhase::Began, kCentre);
    for (int i = 1; i <= 4; ++i) {
        events->injectPointer(1, TouchPhase::Moved, kCentre + Vector2{-15.0f * i, 0});
        step();
    }
    scroll->setVelocity({-c.releaseSpeed, 0}); // the finger's speed as it lets go
    const float threshold = 0.4f * static_cast<float>(snap->containerSize());
    events->injectPointer(1, TouchPhase::Ended, kCentre + Vector2{-60, 0});
    EXPECT_FALSE(snap->isSnapping());

    // The run-on looks at the row once a frame, before the scroll view moves it on.
    bool fast = true, near = true;
    int frames = 0;
    while (frames < 600) {
        fast = std::fabs(scroll->velocity().x) > 500;
        near = std::fabs(rowX()) < threshold;
        step();
        ++frames;
        if (snap->isSnapping()) break;
        ASSERT_TRUE(fast && near) << frames;
    }
    ASSERT_TRUE(snap->isSnapping());
    EXPECT_GT(frames, 1);
    EXPECT_FALSE(fast && near);
    EXPECT_EQ(!fast, c.stoppedBySpeed);
    EXPECT_EQ(!near, !c.stoppedBySpeed);
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
    EXPECT_EQ(snap->snapTarget(), snap->positions()[c.page]);
    ASSERT_TRUE(settle());
    EXPECT_FLOAT_EQ(rowX(), snap->positions()[c.page].x);
    EXPECT_EQ(indices().back(), c.page);
}

INSTANTIATE_TEST_SUITE_P(Table, Fling,
                         ::testing::Values(FlingCase{700, true, 0}, FlingCase{1000, true, 1},
                                           FlingCase{6000, false, 2}));

TEST_F(CarouselTest, WhileDraggingAnnouncesAtMostEveryDragSwitchDelay) {
    buildAndSettle(bodies(4));
    // Sweep across the whole row, 12 px a frame: pages change faster than every 0.2 s.
    events->injectPointer(1, TouchPhase::Began, kCentre + Vector2{140, 0});
    for (int i = 1; i <= 60; ++i) {
        events->injectPointer(1, TouchPhase::Moved, kCentre + Vector2{140.0f - 12 * i, 0});
        step();
    }
    ASSERT_LT(rowX(), -250);
    ASSERT_GE(announced.size(), 3u);
    for (size_t i = 2; i < announced.size(); ++i)
        EXPECT_GE(announced[i].time - announced[i - 1].time, 0.2f - 1e-4f) << i;
    for (size_t i = 1; i < announced.size(); ++i)
        EXPECT_NE(announced[i].index, announced[i - 1].index);
    events->injectPointer(1, TouchPhase::Ended, kCentre + Vector2{-580, 0});
    ASSERT_TRUE(settle());
    step(20);
    EXPECT_EQ(indices().back(), 3);
    EXPECT_EQ(snap->CurrentOptionIndex(), 3);
}

TEST_F(CarouselTest, TheEasingAnnouncesOnlyOnArrival) {
    buildAndSettle(bodies(3));
    snap->NextOption();
    ASSERT_TRUE(snap->isSnapping());
    EXPECT_EQ(snap->snapTarget(), snap->positions()[1]);
    int frames = 0;
    while (snap->isSnapping() && frames < 600) {
        const float before = std::fabs(rowX() - 0);
        step();
        ++frames;
        const float after = std::fabs(rowX() - 0);
        if (snap->isSnapping()) {
            EXPECT_EQ(indices(), std::vector<int>{0}) << frames;
            EXPECT_GE(after, 1.2f);
        } else {
            EXPECT_LT(before * (1 - 3.2f / 60), 1.2f + 1e-3f);
        }
    }
    EXPECT_GT(frames, 30); // 3.2 a second: a real easing, not a jump
    EXPECT_FLOAT_EQ(rowX(), 0);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1}));
}

TEST_F(CarouselTest, NextAndPreviousStopAtTheEnds) {
    buildAndSettle(bodies(3));
    snap->PreviousOption();
    EXPECT_FALSE(snap->isSnapping());
    snap->NextOption();
    ASSERT_TRUE(settle());
    snap->NextOption();
    ASSERT_TRUE(settle());
    EXPECT_FLOAT_EQ(rowX(), -200);
    snap->NextOption();
    EXPECT_FALSE(snap->isSnapping());
    step(10);
    EXPECT_FLOAT_EQ(rowX(), -200);
    snap->PreviousOption();
    ASSERT_TRUE(settle());
    EXPECT_FLOAT_EQ(rowX(), 0);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2, 1}));
}

TEST_F(CarouselTest, APageReachedButNotYetAnnouncedWhenTheFingerComesDownIsStillAnnounced) {
    buildAndSettle(bodies(3));
    snap->NextOption();
    // Ease until the middle page is the nearest (and near enough for the release to keep it) but
    // the row has not arrived.
    for (int i = 0; i < 600 && rowX() > 20; ++i)
        step();
    ASSERT_TRUE(snap->isSnapping());
    ASSERT_EQ(snap->currentOptionIndex(), 1);
    ASSERT_EQ(indices(), std::vector<int>{0});
    // Touch, nudge past the drag threshold, let go: the row snaps to the page it was on.
    const Vector2 at = kCentre + Vector2{0, 40};
    events->injectPointer(1, TouchPhase::Began, at);
    events->injectPointer(1, TouchPhase::Moved, at + Vector2{-11, 0});
    events->injectPointer(1, TouchPhase::Moved, at + Vector2{-12, 0});
    step();
    events->injectPointer(1, TouchPhase::Ended, at + Vector2{-12, 0});
    ASSERT_TRUE(settle());
    step(20);
    EXPECT_FLOAT_EQ(rowX(), 0);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1}));
}

TEST_F(CarouselTest, AnExplicitSelectionWinsOverAFlingStillRunningOn) {
    buildAndSettle(bodies(3));
    waitPastClickDelay();
    events->injectPointer(1, TouchPhase::Began, kCentre);
    events->injectPointer(1, TouchPhase::Moved, kCentre + Vector2{-20, 0});
    step();
    scroll->setVelocity({-3000, 0});
    events->injectPointer(1, TouchPhase::Ended, kCentre + Vector2{-20, 0});
    ASSERT_FALSE(snap->isSnapping());
    snap->SelectOption("body_0", true);
    ASSERT_TRUE(settle());
    step(60);
    EXPECT_FLOAT_EQ(rowX(), 200);
    EXPECT_EQ(indices().back(), 0);
}

TEST_F(CarouselTest, SelectsByTheLowerCasedIdExactly) {
    buildAndSettle({{"Knight"}, {"Wizard"}, {"Rogue"}});
    waitPastClickDelay();
    EXPECT_EQ(pages[0].option->OptionId(), "knight");

    snap->SelectOption("Wizard", false);
    EXPECT_TRUE(log.contains(engine::LogType::Error,
                             "[HorizontalScrollSnap] Tried to select a invalid option ID of: Wizard"));
    EXPECT_EQ(indices(), std::vector<int>{0});
    EXPECT_FLOAT_EQ(rowX(), 200);

    // Without the easing the row jumps and the page is announced in the call.
    snap->SelectOption("wizard", false);
    EXPECT_FALSE(snap->isSnapping());
    EXPECT_FLOAT_EQ(rowX(), 0);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(snap->CurrentOptionId(), "wizard");
    step(30);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1}));

    // With it, the page is announced in the call and not again on arrival.
    snap->SelectOption(pages[2].option);
    EXPECT_TRUE(snap->isSnapping());
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2}));
    ASSERT_TRUE(settle());
    step(30);
    EXPECT_FLOAT_EQ(rowX(), -200);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2}));
}

TEST_F(CarouselTest, ExplicitSelectionsWithinTheClickDelayAreDropped) {
    build(bodies(3));
    snap->Initialize();
    step(); // game time 1/60: inside the first 0.2 s
    snap->SelectOption("body_2", false);
    EXPECT_FLOAT_EQ(rowX(), 200);
    EXPECT_FALSE(log.contains(engine::LogType::Error, "HorizontalScrollSnap"));

    waitPastClickDelay();
    snap->SelectOption("body_2", false);
    EXPECT_FLOAT_EQ(rowX(), -200);
    step(6); // 0.1 s later
    snap->SelectOption("body_1", false);
    EXPECT_FLOAT_EQ(rowX(), -200);
    step(7); // 0.217 s after the last accepted one
    snap->SelectOption("body_1", false);
    EXPECT_FLOAT_EQ(rowX(), 0);
    EXPECT_EQ(indices(), (std::vector<int>{0, 2, 1}));
}

TEST_F(CarouselTest, SelectingAPageOfAnotherCarouselIsLoggedAndIgnored) {
    buildAndSettle(bodies(3));
    HorizontalScrollSnapOption* stranger =
        engine::GameObject::create("Stranger")->addComponent<HorizontalScrollSnapOption>();
    waitPastClickDelay();
    snap->SelectOption(stranger, false);
    snap->SelectOption(static_cast<HorizontalScrollSnapOption*>(nullptr), false);
    EXPECT_EQ(log.count(engine::LogType::Error), 2);
    EXPECT_TRUE(
        log.contains(engine::LogType::Error, "[HorizontalScrollSnap] Tried to select an option that is not"));
    EXPECT_FLOAT_EQ(rowX(), 200);
    EXPECT_EQ(indices(), std::vector<int>{0});
    // The guard was not spent on the refused selection.
    snap->SelectOption("body_1", false);
    EXPECT_FLOAT_EQ(rowX(), 0);
}

TEST_F(CarouselTest, TheAnnouncementCarriesABoxedIntAndTellsEveryPageWhetherItIsTheOne) {
    EnvironmentController::addEnvironmentValueForKey("true", kEnableFacebookLoginKey);
    buildAndSettle({{"weapon_facebook", AvatarUnlockType::Weapon, true},
                    {"weapon_sword", AvatarUnlockType::Weapon, true},
                    {"weapon_facebook", AvatarUnlockType::Weapon, true}});
    // The exclusive weapon is locked: its button shows only on the selected page.
    EXPECT_TRUE(pages[0].facebook->gameObject()->activeSelf());
    EXPECT_FALSE(pages[1].facebook->gameObject()->activeSelf());
    EXPECT_FALSE(pages[2].facebook->gameObject()->activeSelf());
    waitPastClickDelay();
    snap->SelectOption(pages[2].option, false);
    EXPECT_FALSE(pages[0].facebook->gameObject()->activeSelf());
    EXPECT_TRUE(pages[2].facebook->gameObject()->activeSelf());
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back().index, 2);
    // The later of two pages with one id is the one the id selects.
    waitPastClickDelay();
    snap->SelectOption("weapon_facebook", false);
    EXPECT_FLOAT_EQ(rowX(), -200);
}

TEST_F(CarouselTest, AHiddenPageIsNotPartOfTheRow) {
    build(bodies(4));
    pages[1].option->gameObject()->setActive(false);
    step();
    snap->Initialize();
    ASSERT_EQ(snap->optionCount(), 3);
    EXPECT_EQ(snap->options()[1], pages[2].option);
    EXPECT_FLOAT_EQ(snap->positions()[0].x, 200);
}

TEST_F(CarouselTest, TheRunOnEndsWhenTheCarouselIsSwitchedOff) {
    buildAndSettle(bodies(3));
    content->setAnchoredPosition({100, 0});
    scroll->setVelocity({-3000, 0});
    engine::PointerEventData release;
    snap->onEndDrag(release);
    ASSERT_FALSE(snap->isSnapping());
    snap->gameObject()->setActive(false);
    step(60);
    snap->gameObject()->setActive(true);
    step(5);
    EXPECT_FALSE(snap->isSnapping());
}

} // namespace
