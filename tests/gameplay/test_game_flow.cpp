// Where the game starts after the boot: the hero pick for a new player, the training fight a
// player left, or the title once the training is over.

#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/flow/GameFlowController.h"
#include "tests/gameplay/SessionFixture.h"

namespace {

// Runs the start-up decision against a real session and checks which fight, if any, it leads to.
// Each case rebuilds the training record and calls handleFirstPlaythrough, then compares three
// results: the returned flag, the number of kLevelTransitionMid posts and the stage levels of the
// driver's current quest. A true result does not by itself mean a fight, since a new player also
// gets true but has no quest.
class GameFlowTest : public sessiontest::SessionTest {
protected:
    GameFlowController* flow = engine::GameObject::create("Flow")->addComponent<GameFlowController>();
};

} // namespace

TEST_F(GameFlowTest, ANewPlayerGetsTheHeroPickAndNoFight) {
    boot();
    EXPECT_TRUE(flow->handleFirstPlaythrough());
    EXPECT_EQ(overseer->currentQuest(), nullptr);
}

TEST_F(GameFlowTest, AnUnfinishedTrainingResumesAtTheFirstDummyNotBeaten) {
    // Play resumes after the furthest beaten dummy, not at the first gap: with TargetDummy2 alone
    // the fight starts at level 3. A count of "0" stands for three dummies, while "1" leaves
    // nothing after the first.
    const struct {
        const char* count;
        std::vector<TutorialStep> beaten;
        std::vector<int> resumed; // empty: the training is over
    } cases[] = {
        {"0", {TutorialStep::TargetDummy1}, {2, 3}},
        {"0", {TutorialStep::TargetDummy1, TutorialStep::TargetDummy2}, {3}},
        {"0", {TutorialStep::TargetDummy2}, {3}},
        {"0", {TutorialStep::TargetDummy1, TutorialStep::TargetDummy2, TutorialStep::TargetDummy3}, {}},
        {"1", {TutorialStep::TargetDummy1}, {}},
        {"0", {}, {1, 2, 3}},
    };
    boot();
    for (const auto& c : cases) {
        // The cases share one booted session, so progress is dropped and loaded again each time;
        // otherwise steps completed by one case would count in the next.
        TutorialProgress::destroyInstance();
        GameStateController::setPlayerStringForKey("TP", "");
        TutorialProgress::ReloadState();
        setTuning(kEnemyCountForTutorialKey, c.count);
        TutorialProgress::CompleteTutorialStep(TutorialStep::CharacterSelect);
        for (TutorialStep step : c.beaten)
            TutorialProgress::CompleteTutorialStep(step);
        // Taken before the call because earlier cases have already added posts; a finished
        // training must add none.
        const int sessions = postCount(kLevelTransitionMid);
        const bool showed = flow->handleFirstPlaythrough();
        EXPECT_EQ(showed, !c.resumed.empty());
        if (c.resumed.empty()) {
            EXPECT_EQ(postCount(kLevelTransitionMid), sessions);
            continue;
        }
        std::vector<int> levels;
        for (const auto& stage : overseer->currentQuest()->Stages)
            levels.push_back(stage.Level);
        EXPECT_EQ(levels, c.resumed);
    }
}
