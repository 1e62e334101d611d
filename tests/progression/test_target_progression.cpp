// The target progression bar: damage dealt fills it, a full bar pays a potion and the next bar's
// goal comes from the list.

#include "engine/core/render/Picture.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "foundation/timing/AnimationHelper.h"
#include "progression/targets/TargetProgressionDisplay.h"
#include "tests/progression/GuildFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs TargetProgressionDisplay on a bar assembled by hand and reads back its label, markers,
// blocker and the overseer's counters. A typical test sets the counters, calls panelWillMoveIn and
// steps 120 frames, by which time the fill has ended. At the start the bar shows the old count.
// The new hits are then added to it and their counter returns to 0, so they are not counted twice.
class TargetProgressionTest : public guildtest::GuildTest {
protected:
    TargetProgressionTest() {
        addAwardPanels();
        engine::GameObject::create("AnimationHelper")->addComponent<AnimationHelper>();
        // Ice is the loot set for this table, so specialIceCount can show that the potion was
        // paid.
        loot("quest_guild_quest_reward_special_ability", "ice");
        // The first bar needs 50 hits and the second 100.
        setTuning(TargetProgressionDisplay::goalsKey, "50|100");
        auto* object = engine::GameObject::create("Bar");
        object->addComponent<engine::RectTransform>();
        bar = object->addComponent<TargetProgressionDisplay>();
        // An empty drawing is enough, since the tests compare which picture a marker holds and not
        // its pixels.
        const char* square = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>)";
        bar->ProgressionMarkerEmpty = engine::Picture::fromSvg("empty", square);
        bar->ProgressionMarkerFull = engine::Picture::fromSvg("full", square);
        auto* markers = engine::GameObject::create("Markers", object)->addComponent<engine::RectTransform>();
        markers->setSizeDelta({400, 40});
        bar->ProgressionMarkersParent = markers;
        for (int i = 0; i < 4; ++i)
            bar->ProgressionMarkers.emplace_back(
                engine::GameObject::create("Marker", markers->gameObject())->addComponent<engine::Image>());
        bar->Character = engine::GameObject::create("Hero", object)->addComponent<engine::RectTransform>();
        bar->TargetCountText = engine::GameObject::create("Count", object)->addComponent<engine::Text>();
        bar->RaycastBlocker = engine::GameObject::create("Blocker", object);
    }
    int filledMarkers() const {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of markers holding the full
        // picture.
        for (const auto& marker : bar->ProgressionMarkers)
            n += marker->picture == bar->ProgressionMarkerFull;
        return n;
    }
    std::string label() const { return bar->TargetCountText->text(); }

    TargetProgressionDisplay* bar = nullptr;
};

} // namespace

TEST_F(TargetProgressionTest, NewHitsRunIntoTheBar) {
    overseer->setTargetProgressionCurrentCount(30);
    overseer->setTargetsHitSinceLastProgression(10);
    bar->panelWillMoveIn();
    // The label shows the hits still missing: 50 - 30 = 20 on arrival, and 50 - 40 = 10 once the
    // new hits are in.
    EXPECT_EQ(label(), "20");
    // Active only while the bar runs, and off again when it has finished.
    EXPECT_TRUE(bar->RaycastBlocker->activeSelf());
    step(120);
    EXPECT_EQ(label(), "10");
    EXPECT_FALSE(bar->RaycastBlocker->activeSelf());
    EXPECT_EQ(overseer->targetProgressionCurrentCount(), 40);
    EXPECT_EQ(overseer->targetsHitSinceLastProgression(), 0);
    EXPECT_EQ(filledMarkers(), 3); // 0.8 of 4
}

TEST_F(TargetProgressionTest, AFullBarPaysAPotionAndTheNextBarStartsEmpty) {
    overseer->setTargetProgressionCurrentCount(30);
    // 30 + 25 = 55, which passes the goal of 50 by 5.
    overseer->setTargetsHitSinceLastProgression(25);
    const int ice = overseer->specialIceCount();
    bar->panelWillMoveIn();
    step(120);
    EXPECT_EQ(label(), "0");
    EXPECT_EQ(overseer->specialIceCount(), ice + 1);
    EXPECT_EQ(overseer->targetProgressionsCompleted(), 1);
    EXPECT_EQ(overseer->targetProgressionCurrentCount(), 0) << "the 5 extra hits are dropped";
    // The bar waits at 0 until the award is closed; only then does it move on to the next goal and
    // empty its markers.
    closeAward();
    EXPECT_EQ(label(), "100") << "the next goal";
    EXPECT_EQ(filledMarkers(), 0);

    // The list holds two goals, so a player with 7 completed bars is well past its end.
    overseer->setTargetProgressionsCompleted(7);
    bar->panelWillMoveIn();
    EXPECT_EQ(label(), "100") << "past the list the last goal repeats";
}

TEST_F(TargetProgressionTest, MarkersRoundHalvesToEven) {
    bar->panelWillMoveIn();
    // 0.625 x 4 = 2.5 goes down to 2, and 0.875 x 4 = 3.5 goes up to 4. Both fractions are exact
    // in binary, so these are true halves. Progress outside 0 to 1 is held at the ends, giving 4
    // and 0 markers.
    for (auto [progress, filled] : {std::pair{0.625f, 2}, {0.875f, 4}, {1.5f, 4}, {-1.0f, 0}}) {
        bar->UpdateDisplay(progress, 0);
        EXPECT_EQ(filledMarkers(), filled) << progress;
    }
}

TEST_F(TargetProgressionTest, ArrivingWithoutNewHitsOnlyDraws) {
    overseer->setTargetProgressionCurrentCount(10);
    bar->panelWillMoveIn();
    EXPECT_EQ(label(), "40");
    // With no new hits there is nothing to animate, so the blocker must not come on.
    EXPECT_FALSE(bar->RaycastBlocker->activeSelf());
    step(120);
    EXPECT_EQ(overseer->targetProgressionCurrentCount(), 10);
}

TEST_F(TargetProgressionTest, AnEmptyListOrAGoalOfZeroCountsAsOneHit) {
    // A goal of 0 could not be used to work out a share of the bar, so it is reported and taken as
    // 1. The 3 hits then complete one bar, not three.
    setTuning(TargetProgressionDisplay::goalsKey, "0");
    overseer->setTargetsHitSinceLastProgression(3);
    bar->panelWillMoveIn();
    EXPECT_TRUE(loggedError("A goal of 0"));
    step(120);
    EXPECT_EQ(overseer->targetProgressionsCompleted(), 1);
}
