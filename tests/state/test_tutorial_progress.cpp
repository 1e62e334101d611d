/*
 * Checks that tutorial progress is kept as one bit per step in the player's "TP" number.
 * Completing a step sets its bit, stores the number and reports the step through a hook, which the
 * fixture points at a list. The remaining tests cover progress that is in memory while the store
 * beneath it is wiped or not yet loaded.
 */
#include "state/tutorial/TutorialProgress.h"
#include "tests/state/StateFixture.h"

#include <gtest/gtest.h>

namespace {

class TutorialProgressTest : public statetest::StateTest {
protected:
    TutorialProgressTest() {
        TutorialProgressHooks::current().reportStep = [this](int step) { reported.push_back(step); };
    }
    std::vector<int> reported;
};

using GSC = GameStateController;

} // namespace

TEST_F(TutorialProgressTest, ANewPlayerHasCompletedNothing) {
    bootController();
    for (int s = 0; s <= 12; ++s)
        EXPECT_FALSE(TutorialProgress::HasTutorialStepBeenCompleted(static_cast<TutorialStep>(s)));
    // Asking about steps must not create the key.
    EXPECT_FALSE(GSC::playerKeyExists("TP"));
}

TEST_F(TutorialProgressTest, CompletingAStepStoresItsBitAndReportsEveryTime) {
    bootController();
    TutorialProgress::CompleteTutorialStep(TutorialStep::Campfire);
    // Campfire is step 7, so its bit is 1 << 7 = 128. Completing it again leaves the number alone
    // but is reported a second time.
    EXPECT_EQ(GSC::playerIntForKey("TP", 0), 128);
    TutorialProgress::CompleteTutorialStep(TutorialStep::Campfire);
    EXPECT_EQ(GSC::playerIntForKey("TP", 0), 128);
    EXPECT_EQ(reported, (std::vector<int>{7, 7}));
    TutorialProgress::CompleteTutorialStep(TutorialStep::CharacterSelect);
    TutorialProgress::CompleteTutorialStep(TutorialStep::TargetDummy1);
    // Steps 0 and 1 add 1 and 2 to the 128 already there.
    EXPECT_EQ(GSC::playerIntForKey("TP", 0), 131);
    EXPECT_TRUE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::TargetDummy1));
}

TEST_F(TutorialProgressTest, AfterThePlayerResetEveryStepReadsAsNotDone) {
    GameStateController* controller = bootController();
    TutorialProgress::CompleteTutorialStep(TutorialStep::QuestGuild);
    controller->deleteAll();
    // Wiping the store is followed by a reload, so that the answer comes from the emptied store
    // and not from bits read earlier.
    TutorialProgress::ReloadState();
    EXPECT_FALSE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::QuestGuild));
}

TEST_F(TutorialProgressTest, AnInstanceMadeBeforeTheStoreLoadedDoesNotOverwriteTheStoredSteps) {
    // A previous run completed steps 0 and 2.
    {
        auto previous = std::make_unique<PersistentStorage>();
        previous->setFilePath(stem());
        previous->setInt("tp", 5);
        ASSERT_TRUE(previous->save());
    }
    step();
    // Something asks before the player state has booted.
    EXPECT_FALSE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::CharacterSelect));
    TutorialProgress::CompleteTutorialStep(TutorialStep::CharacterSelect); // changes nothing yet
    bootController();
    EXPECT_TRUE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::TargetDummy2));
    TutorialProgress::CompleteTutorialStep(TutorialStep::TargetDummy3);
    // The stored 5 gains bit 3: 5 + 8 = 13. Had the empty progress from before the boot been kept,
    // the stored bit 2 would be lost here.
    EXPECT_EQ(GSC::playerIntForKey("TP", 0), 13);
}
