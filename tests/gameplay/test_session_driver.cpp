// The session driver played through the bus the way the puzzle drives it.
#include "fx/bus/FxMessages.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "tests/gameplay/SessionFixture.h"

using namespace sessiontest;

namespace {

// Reads one posted progress value. A bad index or a payload that is not a float throws, which
// fails the test instead of comparing garbage.
float progressAt(const std::vector<std::any>& values, size_t i) {
    return std::any_cast<float>(values.at(i));
}

} // namespace

// Follows a guild quest with levels 1 and 2 from the first start to the complete screen. Each
// level takes as many normal hits as its number, and the puzzle is hidden while one stage gives
// way to the next.
TEST_F(SessionTest, GuildQuestIsPlayedStageByStageToTheCompleteScreen) {
    pastTutorial();
    boot();
    auto quest = questOf({1, 2});
    overseer->startNewSession(quest, true);
    step();
    EXPECT_EQ(puzzle->starts, 1);
    EXPECT_TRUE(puzzle->gameObject()->activeSelf());
    EXPECT_EQ(postCount(kLevelTransitionEnd), 1);
    EXPECT_EQ(backgrounds, std::vector<std::string>{"background_forest"});

    hit(); // level 1 falls at once
    EXPECT_EQ(postCount(kLevelTransitionStart), 1);
    // The message names the level that is coming, not the one just beaten.
    EXPECT_EQ(std::any_cast<int>(posts[std::string(kLevelTransitionStart)][0]), 2);
    EXPECT_FALSE(puzzle->gameObject()->activeSelf());
    // Only after the transition do the stage index, the level and the cleared hit count belong to
    // the second stage. The index counts from 0, so 1 means the second stage.
    runFor(2.1f);
    EXPECT_EQ(postCount(kEnemyWasKilled), 1);
    EXPECT_EQ(overseer->currentLevelIndexInQuest(), 1);
    EXPECT_EQ(overseer->currentLevel(), 2);
    EXPECT_EQ(overseer->hitsInCurrentLevel(), 0);
    EXPECT_EQ(puzzle->starts, 2);
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "1,0,0,0,0,0,0,0,0,0");

    hit();
    EXPECT_EQ(overseer->hitsInCurrentLevel(), 1);
    EXPECT_FALSE(quest->HasBeenCompleted);
    hit();
    // The quest is marked complete by the last hit itself, while the message and the panel follow
    // after the transition.
    EXPECT_TRUE(quest->HasBeenCompleted);
    runFor(2.2f);
    EXPECT_EQ(postCount(kQuestGuildQuestCompleted), 1);
    EXPECT_TRUE(wasShown("QuestCompletePanel"));
    EXPECT_EQ(overseer->totalQuestsCompleted(), 1);
    // The eighth number goes up with the finished quest, while the first keeps its earlier value.
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "1,0,0,0,0,0,0,1,0,0");
    EXPECT_EQ(overseer->maxWildsLevel(), 1) << "a guild quest does not move the wilds record";
}

TEST_F(SessionTest, CriticalStreakAddsItsLengthAndANormalHitResetsIt) {
    pastTutorial();
    boot();
    overseer->startNewSession(questOf({20}), true);
    step();
    hit(true);
    hit(true);
    hit(true);
    // The nth critical hit in a row deals 1 + n damage: 2, 3 and 4, which makes 9 after three
    // hits.
    EXPECT_EQ(overseer->hitsInCurrentLevel(), 2 + 3 + 4);
    ASSERT_EQ(postCount(kCriticalHit), 3);
    EXPECT_EQ(std::any_cast<int>(posts[std::string(kCriticalHit)][2]), 3);
    // At 9 of 20 the enemy is just short of half beaten, so the fast music must not have begun.
    // The check for an empty list comes first because back() needs an element.
    EXPECT_TRUE(music.empty() || music.back() != "MUSIC_Boss_Fast_Loop");
    // One normal hit adds 1 and makes 10 of 20, the half at which the music changes. It also ends
    // the streak.
    hit(false);
    EXPECT_EQ(overseer->consecutiveCriticalHits(), 0);
    EXPECT_EQ(overseer->hitsInCurrentLevel(), 10);
    EXPECT_TRUE(overseer->playingFastMusic());
    EXPECT_EQ(music.back(), "MUSIC_Boss_Fast_Loop") << "the single stage is the guild quest's boss";
    // Counts the damage dealt, 10, and not the four hits that dealt it.
    EXPECT_EQ(overseer->targetsHitSinceLastProgression(), 10);
}

// A streak of two would deal 2 + 3 = 5 to an enemy with 3 health. The count stops at 3, so the
// posted progress never exceeds 1 and ends exactly on it.
TEST_F(SessionTest, DamagePastTheEnemysHealthIsCapped) {
    pastTutorial();
    boot();
    overseer->startNewSession(questOf({3, 5}), true);
    step();
    hit(true); // 2
    hit(true); // 3 more, capped at 3
    EXPECT_EQ(overseer->hitsInCurrentLevel(), 3);
    const auto& progress = posts[std::string(kProgressDidChange)];
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_LE(progressAt(progress, i), 1.0f);
    EXPECT_FLOAT_EQ(progressAt(progress, progress.size() - 1), 1.0f);
}

TEST_F(SessionTest, LowLevelsNeverSwitchToTheFastMusic) {
    pastTutorial();
    boot();
    overseer->startNewSession(questOf({9}, true), true);
    step();
    // Eight of nine is far beyond half, yet the enemy is still standing, so the level alone keeps
    // the music slow.
    for (int i = 0; i < 8; ++i)
        hit();
    EXPECT_FALSE(overseer->playingFastMusic());
}

TEST_F(SessionTest, ShieldsAbsorbMissesOneByOneThenTheSessionEnds) {
    pastTutorial();
    boot();
    overseer->startNewSession(questOf({10}), true);
    step();
    // Set once the session is running, so the start cannot affect the number of shields.
    overseer->setShieldsActive(2);

    miss();
    EXPECT_EQ(overseer->shieldsActive(), 1);
    EXPECT_TRUE(stoppedLoops.empty());
    // The puzzle is continued a little after the miss, so the frames must pass before its counters
    // are read.
    step(2);
    EXPECT_EQ(puzzle->continues, 1);
    EXPECT_EQ(puzzle->shieldsApplied, 1) << "a shield is left, so the paddle keeps its look";

    miss();
    EXPECT_EQ(overseer->shieldsActive(), 0);
    // The loop stops with the last shield and not with the first one spent.
    EXPECT_EQ(stoppedLoops, std::vector<std::string>{"EVENT_Special_Shield_Loop"});
    step(2);
    EXPECT_EQ(puzzle->continues, 2);
    EXPECT_EQ(puzzle->shieldsApplied, 1);
    EXPECT_EQ(postCount(kSessionDidEnd), 0);

    // With no shield left the miss shakes the camera, ends the session and counts as a failed
    // attempt.
    miss();
    step(2);
    EXPECT_EQ(postCount(kShakeShake), 1);
    EXPECT_EQ(postCount(kSessionDidEnd), 1);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(overseer->currentLevelAttempts(), 1);
}

TEST_F(SessionTest, MissesDuringTheTutorialNeitherFailNorSpendShields) {
    boot(); // the first guild quest is not done yet
    overseer->startNewSession(questOf({2}), true);
    step();
    overseer->setShieldsActive(1);
    miss();
    step(3);
    EXPECT_EQ(overseer->shieldsActive(), 1);
    EXPECT_EQ(postCount(kSessionDidEnd), 0);
    // A reset clears the shields that the misses left untouched and starts the puzzle again, hence
    // the second start.
    overseer->resetFromTutorial();
    EXPECT_EQ(overseer->shieldsActive(), 0);
    EXPECT_EQ(puzzle->starts, 2);
}

TEST_F(SessionTest, AContinueIsOfferedOncePerSession) {
    pastTutorial();
    // A limit of 1 lets any remaining health qualify, so the second refusal can only come from the
    // offer having been used.
    setTuning("max enemy heath percent to offer continue", "1");
    boot();
    overseer->startNewSession(questOf({4}), true);
    step();
    hit();
    miss();
    step(2);
    EXPECT_TRUE(wasShown("ContinuePanel"));
    EXPECT_EQ(gameOvers, 0);
    EXPECT_EQ(postCount(kSessionDidEnd), 1);

    overseer->continueSession();
    EXPECT_EQ(postCount(kSessionDidContinue), 1);
    // The puzzle resumes after a short delay of about a second, not inside the call.
    runFor(1.1f);
    EXPECT_EQ(puzzle->continues, 1);
    EXPECT_TRUE(puzzle->gameObject()->activeSelf());
    EXPECT_EQ(overseer->hitsInCurrentLevel(), 1) << "the damage already dealt is kept";

    // The list of shown panels keeps its history, so the first offer has to be cleared before
    // checking that there is no second one.
    shown.clear();
    miss();
    step(2);
    EXPECT_FALSE(wasShown("ContinuePanel"));
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(SessionTest, QuittingNeverOffersAContinue) {
    pastTutorial();
    // The same generous limit as in the continue test, so the missing offer is due to the quit and
    // not to the enemy's health.
    setTuning("max enemy heath percent to offer continue", "1");
    boot();
    overseer->startNewSession(questOf({4}), true);
    step();
    overseer->forceSessionEnd();
    step(2);
    EXPECT_FALSE(wasShown("ContinuePanel"));
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(SessionTest, TheContinueOfferFollowsTheEnemysRemainingHealth) {
    struct Case {
        int hits;
        bool offered;
    };
    // Level 10 with at most half of the health left: 4 hits leave 60 %, 5 hits leave 50 %.
    for (Case c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.hits);
        pastTutorial();
        setTuning("max enemy heath percent to offer continue", "0.5");
        // The fixture lives through both cases, and the driver needs to be booted just once.
        if (!overseer->hasBooted()) boot();
        shown.clear();
        gameOvers = 0;
        // A fresh session for each case, so neither damage nor a used offer carries over. The
        // limit is inclusive: 50 % remaining is still offered a continue.
        overseer->startNewSession(questOf({10}), true);
        step();
        for (int i = 0; i < c.hits; ++i)
            hit();
        miss();
        step(2);
        EXPECT_EQ(wasShown("ContinuePanel"), c.offered);
        EXPECT_EQ(gameOvers, c.offered ? 0 : 1);
    }
}

TEST_F(SessionTest, AStoredStageIndexPastTheEndPlaysTheLastStage) {
    pastTutorial();
    boot();
    auto quest = questOf({1, 2, 3});
    overseer->startNewSession(quest, true);
    step();
    hit();
    runFor(2.1f);
    hit();
    hit();
    runFor(2.1f);
    // The driver now remembers index 2, the third stage of the old quest.
    ASSERT_EQ(overseer->currentLevelIndexInQuest(), 2);
    // Passing false keeps the remembered index. The new quest has two stages, so 2 is brought down
    // to 1 and its level 8 is played.
    overseer->startNewSession(questOf({7, 8}), false);
    EXPECT_EQ(overseer->currentLevelIndexInQuest(), 1);
    EXPECT_EQ(overseer->currentLevel(), 8);
}

TEST_F(SessionTest, AWildsCampEndsAtTheCampfireAndTheNextCampFollows) {
    pastTutorial();
    // Set before boot so that the driver works with camps of two levels instead of its usual five.
    setTuning(kLevelsPerCampInTheWildsKey, "2");
    boot();
    ASSERT_EQ(overseer->levelsPerBackground(), 2);
    overseer->startNewSession(overseer->hooks.generateWildsQuest(1), true);
    step();
    hit();
    runFor(2.1f);
    hit();
    hit();
    runFor(2.1f);
    step(2);
    runFor(0.6f);
    // Levels 1 and 2 are beaten, so the driver already stands at level 3 and has it as the wilds
    // record, although the next camp has not begun.
    EXPECT_EQ(overseer->currentLevel(), 3);
    EXPECT_EQ(overseer->maxWildsLevel(), 3);
    EXPECT_TRUE(wasShown("CheckpointPanel"));
    EXPECT_FALSE(wasShown("QuestCompletePanel"));
    EXPECT_EQ(backgrounds.back(), "camp_from_3") << "the campfire stands before the camp that follows";
    // A finished camp leads to the campfire and does not count as a completed quest.
    EXPECT_EQ(overseer->totalQuestsCompleted(), 0);

    overseer->ActivateCheckpoint();
    // Passing true goes on into the wilds: the campfire's loop stops and a new quest is generated
    // from level 3 on.
    overseer->LeaveCheckpoint(true);
    EXPECT_TRUE(wasShown("GameView"));
    step(2);
    runFor(0.6f);
    EXPECT_EQ(stoppedLoops.back(), "EVENT_Campfire_Activate");
    ASSERT_TRUE(overseer->currentQuest());
    EXPECT_EQ(overseer->currentQuest()->Stages.front().Level, 3);
    EXPECT_EQ(overseer->currentLevel(), 3);
    EXPECT_TRUE(overseer->showContinue());
}

TEST_F(SessionTest, LeavingTheCampfireWithoutGoingOnShowsTheQuestBoard) {
    pastTutorial();
    boot();
    overseer->startNewSession(questOf({1}, true), true);
    step();
    // Passing false leaves the wilds for the quest board, which appears after a delay.
    overseer->LeaveCheckpoint(false);
    step(2);
    runFor(1.1f);
    EXPECT_TRUE(wasShown("QuestPanel"));
}

TEST_F(SessionTest, TheTrainingDummiesMarkTheTutorialAndLeadToTheQuestBoard) {
    tutorialEnemy = true;
    boot();
    auto quest = questOf({1, 2, 3});
    overseer->startNewSession(quest, true);
    step();
    // Level n takes n hits, and each pass waits for the transition so that the next hits land on
    // the new dummy.
    for (int level = 1; level <= 3; ++level) {
        for (int i = 0; i < level; ++i)
            hit();
        runFor(2.1f);
        step(2);
    }
    runFor(0.6f);
    EXPECT_TRUE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::TargetDummy1));
    EXPECT_TRUE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::TargetDummy3));
    EXPECT_FALSE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::FirstQuest));
    // Finishing the dummies raises the count of completed quests but posts no guild quest message,
    // and the first real quest remains open.
    EXPECT_EQ(postCount(kQuestGuildQuestCompleted), 0);
    EXPECT_TRUE(wasShown("QuestPanel"));
    EXPECT_EQ(overseer->totalQuestsCompleted(), 1);
}

TEST_F(SessionTest, BootIsOnceAndObservesTheBus) {
    boot();
    // A repeated boot must neither observe the bus a second time, which would handle every hit
    // twice, nor register the puzzle again.
    boot();
    EXPECT_EQ(NotificationServer::instance().observerCount(kHitTarget), 1u);
    EXPECT_EQ(overseer->puzzles().size(), 1u);
    EXPECT_FALSE(puzzle->gameObject()->activeSelf());
    EXPECT_EQ(overseer->levelsPerBackground(), 5);
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.front(), "MUSIC_Main_Loop");
}

TEST_F(SessionTest, ReplayingAfterAGameOverResumesTheFailedStage) {
    pastTutorial();
    boot();
    auto quest = questOf({1, 3}, true);
    overseer->startNewSession(quest, true);
    EXPECT_EQ(wildsLevelsStarted, 1);
    step();
    hit();
    runFor(2.1f);
    EXPECT_EQ(wildsLevelsStarted, 2) << "the second level of the camp starts";
    hit();
    // The hit before the miss leaves damage on the stage, which the replay has to clear.
    miss();
    step(2);
    ASSERT_EQ(gameOvers, 1);
    const int startsBefore = puzzle->starts;
    // Drops the entry voice of the first start, so that whatever is recorded from here on belongs
    // to the replay.
    sounds.clear();

    // Passing false resumes at the failed stage. The damage is cleared, while the attempt count
    // stays and the level is not reported as started again.
    overseer->startNewSession(overseer->currentQuest(), false);
    EXPECT_EQ(overseer->currentLevelIndexInQuest(), 1);
    EXPECT_EQ(overseer->hitsInCurrentLevel(), 0);
    EXPECT_EQ(overseer->currentLevelAttempts(), 1);
    EXPECT_EQ(wildsLevelsStarted, 2);
    runFor(0.9f);
    EXPECT_EQ(puzzle->starts, startsBefore) << "the short intro waits a second";
    runFor(0.2f);
    EXPECT_EQ(puzzle->starts, startsBefore + 1);
    for (const auto& key : sounds)
        EXPECT_NE(key, "VO_Enemy_Bat_Enter");
}

TEST_F(SessionTest, AFreshSessionPlaysTheEnemysEntryVoice) {
    pastTutorial();
    boot();
    overseer->startNewSession(questOf({2}), true);
    // The voice comes shortly after the start, so 0.6 seconds are enough to hear it.
    runFor(0.6f);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "VO_Enemy_Bat_Enter"), sounds.end());
}
