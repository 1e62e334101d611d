// Achievements: definitions, trackers, chains, the platform's reports, collecting and rewards.

#include "foundation/bus/FoundationMessages.h"
#include "foundation/config/FoundationTuningKeys.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/bus/GameplayMessages.h"
#include "progression/achievements/AchievementHandlerAvatar.h"
#include "progression/achievements/AchievementReward.h"
#include "progression/bus/ProgressionMessages.h"
#include "state/store/GameStateController.h"
#include "tests/progression/AchievementFixture.h"

#include <gtest/gtest.h>

using achievementtest::AchievementTest;
using achievementtest::Line;

// Two tabs in a row stand for an empty field. A parser that merged them would shift the later
// fields, and 500 would no longer land in goalCount. The id, icon and behaviour key come out in
// lower case, but the Play Games id must keep its case. What follows the Steam id becomes args,
// trimmed and in lower case: " Extra ONE " reads as "extra one".
TEST(AchievementDefinition, TokensKeepTheirPlacesWhenSomeAreEmpty) {
    const auto d = AchievementDefinition::fromLine(
        "defineAchievement\tACH_Coins_1\tRich\tach_coins_flavor\t\tBadge_2\tCountCoins\t500\tc:50\t\t1\t3\t"
        "CgkI_Mixed\t\t Extra ONE \ttwo");
    EXPECT_EQ(d->achievementID, "ach_coins_1");
    EXPECT_EQ(d->englishFlavor, "");
    EXPECT_EQ(d->iconName, "badge_2");
    EXPECT_EQ(d->behaviourKey, "countcoins");
    EXPECT_EQ(d->goalCount, 500);
    EXPECT_EQ(d->reward, "c:50");
    EXPECT_EQ(d->nextAchievementInChain, "");
    EXPECT_FALSE(d->hasNextInChain());
    EXPECT_EQ(d->chainNumber, 1);
    EXPECT_EQ(d->chainTotal, 3);
    EXPECT_EQ(d->gpgsID, "CgkI_Mixed");
    EXPECT_EQ(d->steamID, "");
    EXPECT_EQ(d->args, (std::vector<std::string>{"extra one", "two"}));

    // A line may end early. A number it doesn't reach reads as kMissingInt, which keeps "not
    // given" apart from a given value, and a text it doesn't reach reads as empty.
    const auto shortLine = AchievementDefinition::fromLine("defineAchievement\tach_x_1\tTitle");
    EXPECT_EQ(shortLine->goalCount, AchievementDefinition::kMissingInt);
    EXPECT_EQ(shortLine->gpgsID, "");
}

// The second letter matters after an s: "st" means Strength, while "s" alone and "sh" both mean
// Shield. The colon is required, so "c" has no kind, whereas "c:abc" keeps the Coins kind with an
// amount of 0.
TEST(AchievementReward, TheFirstCharactersChooseTheKind) {
    struct Case {
        const char* reward;
        AchievementReward::Kind kind;
        SpecialAbilityType potion;
        int amount;
    } cases[] = {
        {"c:100", AchievementReward::Kind::Coins, SpecialAbilityType::Strength, 100},
        {"s:3", AchievementReward::Kind::Potion, SpecialAbilityType::Shield, 3},
        {"sh:3", AchievementReward::Kind::Potion, SpecialAbilityType::Shield, 3},
        {"st:3", AchievementReward::Kind::Potion, SpecialAbilityType::Strength, 3},
        {"i:2", AchievementReward::Kind::Potion, SpecialAbilityType::Ice, 2},
        {"l:1", AchievementReward::Kind::Potion, SpecialAbilityType::Lightning, 1},
        {"c:abc", AchievementReward::Kind::Coins, SpecialAbilityType::Strength, 0},
        {"x:3", AchievementReward::Kind::None, SpecialAbilityType::Strength, 0},
        {"c", AchievementReward::Kind::None, SpecialAbilityType::Strength, 0},
        {"", AchievementReward::Kind::None, SpecialAbilityType::Strength, 0},
    };
    for (const Case& c : cases) {
        const AchievementReward r = AchievementReward::parse(c.reward);
        EXPECT_EQ(r.kind, c.kind) << c.reward;
        // The potion is compared for Potion rows alone, so the Strength written in the other rows
        // is never checked.
        if (c.kind == AchievementReward::Kind::Potion) {
            EXPECT_EQ(r.potion, c.potion) << c.reward;
        }
        EXPECT_EQ(r.amount, c.amount) << c.reward;
    }
}

TEST_F(AchievementTest, ProgressIsAPercentageReportedForEveryAchievementAndCompletionIsAnnouncedOnce) {
    addAwardPanels();
    define({.id = "ach_hits_2", .goal = 4, .reward = "c:100"});
    finishBoot();
    EXPECT_EQ(services->count("authenticate"), 1);
    AchievementHandler& hits = tracker("ach_hits_2");
    EXPECT_TRUE(hits.hasStarted());

    // count adds to what the tracker already has: 1 of 4 is 25 percent, and the 3 that follow make
    // 4 of 4.
    count(1);
    EXPECT_FLOAT_EQ(hits.progress(), 25.0f);
    EXPECT_EQ(services->calls.back(), "reportAchievementProgress ach_hits_2 25")
        << "ids ending in 2 are sent too";
    // The platform's answer has to arrive before lastReportedProgress moves, hence the steps
    // before it is read. The mark ends 0.01 above the 25 that was sent.
    step(2);
    EXPECT_FLOAT_EQ(hits.lastReportedProgress, 25.01f);

    count(3);
    EXPECT_FLOAT_EQ(hits.progress(), 100.0f);
    EXPECT_TRUE(hits.needsToBeCollected());
    EXPECT_TRUE(controller->hasUncollectedAchievements());
    EXPECT_EQ(posted(kAchievementDidComplete), 1);
    // Had these 5 been added, the count would read 9.
    count(5);
    EXPECT_EQ(hits.count(), 4) << "a completed tracker stops counting";

    const int coinsBefore = overseer->coinCount();
    // The second call finds the tracker already collected. That flag is what keeps the 100 coins
    // from being paid twice, so both the balance and the number of collected messages are checked.
    AchievementController::processCompletedAchievement(hits);
    AchievementController::processCompletedAchievement(hits);
    EXPECT_EQ(overseer->coinCount(), coinsBefore + 100) << "paid once";
    EXPECT_TRUE(hits.isCompleteAndCollected());
    EXPECT_FALSE(controller->hasUncollectedAchievements());
    EXPECT_EQ(posted(kAchievementDidComplete), 1) << "collecting completes nothing again";
    EXPECT_EQ(posted(kAchievementWasCollected), 1);
}

// A refused report leaves lastReportedProgress at 0 and loses nothing, because a report carries
// the whole progress and not the difference. With a goal of 10, two hits send 20 and are refused,
// and the next hit sends 30. The mixed case id must arrive exactly as defined.
TEST_F(AchievementTest, OnGooglePlayTheReportCarriesThePlayGamesIdAndARefusedReportIsTriedAgain) {
    setTuning(kMarketplaceForLinkingKey, "google");
    services->reportsSucceed = false;
    define({.id = "ach_hits_1", .goal = 10, .gpgs = "CgkIAbC"});
    finishBoot();
    count(2);
    EXPECT_EQ(services->calls.back(), "reportAchievementProgress CgkIAbC 20");
    step(2);
    EXPECT_FLOAT_EQ(tracker("ach_hits_1").lastReportedProgress, 0.0f);
    services->reportsSucceed = true;
    count(1);
    EXPECT_EQ(services->calls.back(), "reportAchievementProgress CgkIAbC 30");
}

// Counting does not wait for the platform. The tracker reaches its goal of 2 and can be collected,
// although no report was sent at any point.
TEST_F(AchievementTest, WhileSignedOutNothingIsReportedAndTrackersStillCountAndComplete) {
    services->signInSucceeds = false;
    define({.id = "ach_hits_1", .goal = 2});
    finishBoot();
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[AchievementController] Failed to authenticate"));
    count(2);
    EXPECT_TRUE(tracker("ach_hits_1").needsToBeCollected());
    EXPECT_EQ(services->count("reportAchievementProgress"), 0);
}

TEST_F(AchievementTest, SignInReportsEveryTrackerAndTheBestWildsLevel) {
    int highScore = -1;
    AchievementController::hooks().setHighScore = [&](int level) { highScore = level; };
    setFurthestWildsLevel(12);
    // Set before the boot ends, so the controller finds the player signed in and skips
    // authenticate.
    services->signedIn = true;
    define({.id = "ach_levels_1", .behaviour = "CompleteLevel", .goal = 10});
    define({.id = "ach_levels_2", .behaviour = "CompleteLevel", .goal = 20, .chain = 2});
    finishBoot();
    EXPECT_EQ(services->count("authenticate"), 0) << "already signed in";
    // A furthest level of 12 means 11 levels completed. That is past the goal of 10, and the
    // report is capped at 100. The high score is the level itself, 12, not the 11 completed.
    EXPECT_EQ(services->count("reportAchievementProgress ach_levels_1 100"), 1);
    EXPECT_EQ(highScore, 12);
}

// A level with a chain number above 1 starts only when the level that names it as next has been
// collected. No line names ach_orphan_2, so nothing can start it.
TEST_F(AchievementTest, ChainsWalkPastCollectedLevelsAndLevelsWithoutAPredecessorNeverStart) {
    const std::vector<Line> lines = {
        {.id = "ach_a_1", .goal = 1, .next = "ach_a_2"},
        {.id = "ach_a_2", .goal = 1, .next = "ach_a_3", .chain = 2},
        {.id = "ach_a_3", .goal = 5, .chain = 3},
        {.id = "ach_b_1", .goal = 1, .reward = "st:2", .next = "ach_b_2"},
        {.id = "ach_b_2", .goal = 9, .chain = 2},
        {.id = "ach_orphan_2", .goal = 1, .chain = 2},
    };
    addAwardPanels();
    for (const Line& line : lines)
        define(line);
    finishBoot();
    // Completes ach_a_1 and ach_b_1, whose goals are 1. Being complete is not enough to open the
    // next level, so ach_a_2 is still waiting.
    count(1);
    EXPECT_FALSE(tracker("ach_a_2").hasStarted());
    AchievementController::processCompletedAchievement(tracker("ach_a_1"));
    EXPECT_TRUE(tracker("ach_a_2").hasStarted()) << "collecting starts the next level";
    count(1);
    AchievementController::processCompletedAchievement(tracker("ach_a_2"));
    AchievementController::processCompletedAchievement(tracker("ach_b_1"));
    EXPECT_EQ(overseer->specialStrengthCount(), 2);

    // After the restart the stored records say that ach_a_1, ach_a_2 and ach_b_1 are collected.
    // The walk from the first level of each chain has to pass them and start the first one not
    // collected.
    restartAchievements(lines);
    EXPECT_TRUE(tracker("ach_a_3").hasStarted());
    EXPECT_TRUE(tracker("ach_b_2").hasStarted());
    EXPECT_FALSE(tracker("ach_orphan_2").hasStarted());
    // Starting must happen once per run, since a second start could set up the same tracker twice.
    // The cast needs this tracker to be the fixture's CountingHandler.
    EXPECT_EQ(static_cast<achievementtest::CountingHandler&>(tracker("ach_a_3")).starts, 1);
}

// The two levels name each other as next. Once both are collected there is no uncollected level
// for the walk to stop at, so without a check for the loop it would never return.
TEST_F(AchievementTest, AChainThatLeadsBackToItselfStops) {
    define({.id = "ach_loop_1", .goal = 1, .next = "ach_loop_2"});
    define({.id = "ach_loop_2", .goal = 1, .next = "ach_loop_1", .chain = 2});
    finishBoot();
    count(1);
    for (const char* id : {"ach_loop_1", "ach_loop_2"}) {
        // The flags are set directly, without processCompletedAchievement, so that the walk under
        // test is the one called by hand below.
        tracker(id).isCompleted = true;
        tracker(id).isCollected = true;
    }
    tracker("ach_loop_1").startAchievementChain();
    EXPECT_TRUE(loggedError("leads back to itself"));
}

TEST_F(AchievementTest, TheRecordKeepsFlagsAndCountsButNothingWhileProgressIsZero) {
    // A record is flags, progress, last reported progress and count, separated by commas. The
    // first one here stores its progress as a fraction, 0.25, which has to read as 25 percent.
    GameStateController::setPlayerStringForKey("ach_hits_1", "4,0.25,0.26,1");
    GameStateController::setPlayerStringForKey("ach_done_1", "5,100,100.01,9");
    define({.id = "ach_hits_1", .goal = 4});
    define({.id = "ach_done_1", .goal = 9});
    define({.id = "ach_idle_1", .goal = 9});
    finishBoot();
    AchievementHandler& hits = tracker("ach_hits_1");
    EXPECT_FLOAT_EQ(hits.progress(), 25.0f) << "an older fraction reads in percent";
    EXPECT_EQ(hits.count(), 1);
    AchievementHandler& done = tracker("ach_done_1");
    // The flags value 5 reads back as started and complete but not yet collected, so the player
    // can still fetch the reward after a restart.
    EXPECT_TRUE(done.isComplete());
    EXPECT_FALSE(done.isCompleteAndCollected());
    EXPECT_TRUE(done.hasStarted());
    EXPECT_EQ(done.count(), 9);
    // A tracker with no progress writes no record, which keeps untouched achievements out of the
    // store.
    EXPECT_FALSE(GameStateController::playerKeyExists("ach_idle_1")) << "started with nothing counted";
    EXPECT_EQ(GameStateController::playerStringForKey("ach_hits_1", ""), "4,25,25.01,1")
        << "rewritten in percent, and the platform brought up to date";
}

TEST_F(AchievementTest, TrackersStartOnlyOnceTheWholeBootHasEnded) {
    define({.id = "ach_levels_1", .behaviour = "CompleteLevel", .goal = 10});
    // The controller's own boot step must not build trackers yet. Built here, ach_levels_1 would
    // miss the furthest level that is set two lines further on.
    controller->bootstrapDidComplete();
    EXPECT_TRUE(controller->orderedAchievements().empty());
    setFurthestWildsLevel(6); // a later boot step loads what the kinds count
    NotificationServer::instance().postNotification(kBootstrapDidCompleteNotification);
    // A furthest level of 6 means 5 levels are completed.
    EXPECT_EQ(tracker("ach_levels_1").count(), 5);
    // Posting the message again must not build a second set of trackers, which would count
    // everything twice.
    NotificationServer::instance().postNotification(kBootstrapDidCompleteNotification);
    EXPECT_EQ(controller->orderedAchievements().size(), 1u) << "once";
}

TEST_F(AchievementTest, TheKindsCountCoinsLevelsAndQuests) {
    define({.id = "ach_coins_1", .behaviour = "CountCoins", .goal = 1000});
    define({.id = "ach_levels_1", .behaviour = "CompleteLevel", .goal = 10});
    define({.id = "ach_quests_1", .behaviour = "CompleteQuest", .goal = 3});
    finishBoot();
    // The coins tracker follows the overseer's balance without a message from the test: 250 of
    // 1000 is 25 percent.
    overseer->increaseCoins(250);
    EXPECT_EQ(tracker("ach_coins_1").count(), 250);
    EXPECT_FLOAT_EQ(tracker("ach_coins_1").progress(), 25.0f);
    setFurthestWildsLevel(11);
    // The level tracker is told of the new level by this message, so the overseer's value is set
    // first and the message posted after it.
    NotificationServer::instance().postNotification(kLevelTransitionStart, std::any(11));
    EXPECT_EQ(tracker("ach_levels_1").count(), 10) << "reaching level 11 completed 10 levels";
    EXPECT_TRUE(tracker("ach_levels_1").needsToBeCollected());
    NotificationServer::instance().postNotification(kQuestGuildQuestCompleted);
    EXPECT_EQ(tracker("ach_quests_1").count(), 0);
}

// One bad definition costs only its own tracker. The unknown behaviour key is logged in lower
// case, the form in which the definition stores it, and a missing icon gives null together with an
// error.
TEST_F(AchievementTest, ADefinitionWithoutItsKindOrIconIsReportedAndTheRestGoOn) {
    define({.id = "ach_odd_1", .behaviour = "NoSuchKind"});
    define({.id = "ach_hits_1"});
    finishBoot();
    EXPECT_TRUE(loggedError("No achievement handler for the behaviour key: nosuchkind"));
    EXPECT_EQ(controller->orderedAchievements().size(), 1u);
    EXPECT_EQ(controller->getAchievementIcon("badge_9"), nullptr);
    EXPECT_TRUE(loggedError("Could not find achievement icon named: badge_9"));
}

// The four rewards fail in different ways: an unknown letter, no colon, an amount of 0, and no
// text. The panels and the queue are there so that an award shown by mistake would appear in
// waitingCount, even if it paid no coins.
TEST_F(AchievementTest, ARewardWithoutAKindOrAmountGrantsNothing) {
    addAwardPanels();
    const int coins = overseer->coinCount();
    for (const char* reward : {"x:3", "c", "c:0", ""})
        AchievementController::processAward(reward);
    EXPECT_EQ(overseer->coinCount(), coins);
    EXPECT_EQ(queue->waitingCount(), 0u);
}

TEST_F(AchievementTest, ThePauseWritesTheCarriedRecordUnchanged) {
    GameStateController::setPlayerStringForKey("achCon", "daily_7");
    // The restart reads the record into the controller. Removing the key afterwards leaves the
    // controller's copy as the only source, so the pause must have written that copy back.
    restartAchievements({});
    GameStateController::removePlayerKey("achCon");
    controller->prepareForPause();
    EXPECT_EQ(GameStateController::playerStringForKey("achCon", ""), "daily_7");
}

TEST_F(AchievementTest, TheGearKindsCountTheBestPartLevelAndThePartsOwned) {
    auto* avatars = engine::GameObject::create("Avatars")->addComponent<AvatarController>();
    avatars->unlockAvatarWeapon("weapon_axe", 2);
    // Templates must be in the list before the boot ends, because that is when trackers are built,
    // and a behaviour key without a template gets none.
    controller->handlerTemplates.push_back(
        {AchievementHandlerAvatarPartLevels::key,
         [](engine::GameObject* o) { return o->addComponent<AchievementHandlerAvatarPartLevels>(); }});
    controller->handlerTemplates.push_back({AchievementHandlerAvatarUnlocks::key, [](engine::GameObject* o) {
                                                return o->addComponent<AchievementHandlerAvatarUnlocks>();
                                            }});
    define({.id = "ach_gear_1", .behaviour = "AvatarPartLevels", .goal = 5});
    define({.id = "ach_wardrobe_1", .behaviour = "CountAvatarUnlocks", .goal = 3});
    finishBoot();
    // Both trackers pick up what was owned before they started: the one weapon at level 2 gives a
    // best level of 2 and a part count of 1.
    EXPECT_EQ(tracker("ach_gear_1").count(), 2);
    EXPECT_EQ(tracker("ach_wardrobe_1").count(), 1);

    // The gear tracker keeps the highest level it has been told of, not a sum: 2, then 4, and
    // still 4 after the 3.
    NotificationServer::instance().postNotification(kAvatarPartLeveledUp, std::any(4));
    NotificationServer::instance().postNotification(kAvatarPartLeveledUp, std::any(3));
    EXPECT_EQ(tracker("ach_gear_1").count(), 4) << "a lower level leaves the count";
    // With the axe, the hat and the body make three parts, which meets the goal of 3.
    avatars->unlockAvatarHat("hat_cap", 1);
    avatars->unlockAvatarBody("hero_knight_1", 1);
    EXPECT_TRUE(tracker("ach_wardrobe_1").needsToBeCollected());
}
