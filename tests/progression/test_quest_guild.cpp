// The quest guild: content commands, generation, the board's boot, replacement and cooldowns.
#include "progression/quests/QuestController.h"
#include "tests/progression/GuildFixture.h"

#include <gtest/gtest.h>

namespace {

using guildtest::GuildTest;

// A reward line gives type, amount, point cost and weight. The type is matched without regard to
// case, and the key is built from the type's own spelling and the amount, so "COINS" with 50
// becomes "Coins:50".
TEST_F(GuildTest, RewardDefinitionsFormCanonicalKeysAndTrackTheCheapest) {
    run("defineQuestReward\tCOINS\t50\t4\t3");
    run("defineQuestReward\tspecialability\t2\t2\t1");
    run("defineQuestReward\titempull\t1\t9\t0");
    EXPECT_EQ(quests->questRewardMetas.size(), 3u);
    ASSERT_TRUE(quests->questRewardLootMapping.count("Coins:50"));
    EXPECT_EQ(quests->questRewardLootMapping.at("Coins:50").SnorvyPointCost, 4);
    EXPECT_TRUE(quests->questRewardLootMapping.count("SpecialAbility:2"));
    // The costs are 4, 2 and 9, so the cheapest is 2.
    EXPECT_EQ(quests->questRewardMinSnorvyPointCost, 2);
    const auto* table = LootDropTableController::instance().allLootInTable("quest_guild_quest_rewards");
    ASSERT_NE(table, nullptr);
    // The weight-0 reward is mapped but never drawn.
    EXPECT_EQ(table->size(), 2u);

    // Executed directly instead of through run, because the test needs the command afterwards to
    // see its error. A rejected line must add no reward, so the number stays at 3.
    Command unknown("defineQuestReward\tgems\t5\t1\t1");
    CommandDispatch::shared().executeCommand(unknown);
    EXPECT_FALSE(unknown.error.empty());
    EXPECT_EQ(quests->questRewardMetas.size(), 3u);

    run("defineQuestLevel\tEasy\t0.2\t0.4\t5");
    ASSERT_EQ(quests->questLevelMetas.size(), 1u);
    // Level identifiers are stored in lower case.
    EXPECT_EQ(quests->questLevelMetas[0].Identifier, "easy");
    EXPECT_FLOAT_EQ(quests->questLevelMetas[0].PercentOfFurthestCampfireMax, 0.4f);
}

TEST_F(GuildTest, TheBaseLevelIsAWholeNumberOfCampsNeverBelowTheMinimum) {
    simpleGuild();
    struct Case {
        int furthest, base;
    };
    // The expected values fit half the furthest level brought to a multiple of five: 47 gives 23.5
    // and then 25, and 100 gives 50. For 0 and 5 the result would fall under 10, so the minimum
    // applies.
    for (Case c : {Case{0, 10}, Case{5, 10}, Case{47, 25}, Case{100, 50}}) {
        setFurthestWildsLevel(c.furthest);
        EXPECT_EQ(quests->GenerateMission()->BaseLevel, c.base) << c.furthest;
    }
}

TEST_F(GuildTest, StagesSpreadAroundTheBaseWithTheBossLastAndTheMeanBack) {
    simpleGuild(4);
    setTuning("level percent variation from base level", "0.2");
    setFurthestWildsLevel(100); // base 50
    // Levels are drawn at random, so the limits are checked over twenty quests.
    for (int i = 0; i < 20; ++i) {
        auto quest = quests->GenerateMission();
        ASSERT_EQ(quest->Stages.size(), 4u);
        int sum = 0;
        for (const auto& stage : quest->Stages) {
            // A variation of 0.2 around 50 spans 40 to 60. The extra 2 at either end leaves room
            // for levels that are shifted to bring the mean back to the base.
            EXPECT_GE(stage.Level, 40 - 2);
            EXPECT_LE(stage.Level, 60 + 2);
            sum += stage.Level;
        }
        // Levels are whole numbers, so the mean may miss the base by up to half a level: with four
        // stages the sum lies between 198 and 202. The tiny extra term absorbs floating-point
        // error.
        EXPECT_NEAR(sum / 4.0, 50.0, 0.5 + 1e-9);
        EXPECT_EQ(quest->Stages[0].Enemy, "enemy_bat_1");
        EXPECT_EQ(quest->BackgroundName, "background_forest");
    }
}

TEST_F(GuildTest, TheCaptainNeverRaisesTheBossAndOneStageReturnsToTheBase) {
    simpleGuild(3);
    // The table is emptied first, so that "captain" is the only flavour left to draw.
    LootDropTableController::instance().clearLootTable("quest_guild_quest_flavour");
    loot("quest_guild_quest_flavour", "captain");
    setTuning("quest flavour captain level increase", "1");
    setFurthestWildsLevel(100); // base 50, no spread: stages 50, 50, 50 before the captain
    for (int i = 0; i < 20; ++i) {
        auto quest = quests->GenerateMission();
        const int boss = quest->Stages[2].Level;
        // The comparison is strict. All stages start at 50, so the boss can be below the highest
        // of the others only if the captain raised one of those and not the boss.
        EXPECT_LT(boss, std::max(quest->Stages[0].Level, quest->Stages[1].Level));
    }

    LootDropTableController::instance().clearLootTable("quest_guild_quest_targets");
    loot("quest_guild_quest_targets", "1");
    // The wide spread is deliberate. A lone stage has no other stage to balance it, so returning
    // the mean to the base must put it at exactly 50, and the captain must not lift it either.
    setTuning("level percent variation from base level", "0.3");
    auto single = quests->GenerateMission();
    ASSERT_EQ(single->Stages.size(), 1u);
    EXPECT_EQ(single->Stages[0].Level, 50);
}

TEST_F(GuildTest, PointsBuyRewardsAndWhatIsLeftBuysAPotion) {
    run("defineQuestReward\tcoins\t50\t2\t1");
    struct Case {
        float points;
        std::vector<QuestRewardType> rewards;
    };
    const auto coins = QuestRewardType::Coins, potion = QuestRewardType::SpecialAbility;
    // Coins cost 2 points. With 0.3 points nothing can be bought, so a potion is given. 4.0 pays
    // for two coin rewards and leaves nothing, hence no potion, while 5.5 pays for two and the 1.5
    // left over becomes one.
    for (const Case& c : {Case{0.3f, {potion}}, Case{2.0f, {coins}}, Case{4.0f, {coins, coins}},
                          Case{5.5f, {coins, coins, potion}}}) {
        std::vector<QuestRewardType> got;
        for (const QuestReward& r : quests->GenerateRewards(c.points))
            got.push_back(r.RewardType);
        EXPECT_EQ(got, c.rewards) << c.points;
    }
    // A drawn key the guild never defined is logged and drawn again.
    loot("quest_guild_quest_rewards", "Coins:999");
    // Several rounds give the random draw a chance to meet the undefined key. Such a draw costs no
    // points and adds no reward, so each result still holds exactly one.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(quests->GenerateRewards(2.0f).size(), 1u);
    EXPECT_TRUE(loggedError("Failed to find the key 'Coins:999' in the questRewardLootMapping Dictionary"));
}

TEST_F(GuildTest, ThePriceRoundsToItsStep) {
    simpleGuild();
    setTuning("quest cost calculation value a", "12");
    setTuning("quest cost calculation value b", "1.5");
    // Raising the minimum fixes the base level at 20, which makes the price 12 + 1.5 x 20 = 42
    // before rounding.
    setTuning("min base level", "20");
    EXPECT_EQ(quests->GenerateMission()->CoinCost, 40); // 5 x round(42 / 5)
    setTuning("round quest cost to nearest", "25");
    // 42 / 25 is 1.68, which rounds to 2 steps of 25.
    EXPECT_EQ(quests->GenerateMission()->CoinCost, 50);
}

TEST_F(GuildTest, RequirementsNameAnOwnedPartOrTheBestLevelAndAddAPoint) {
    simpleGuild();
    owned[AvatarUnlockType::Hat] = {"hat_cap"};
    owned[AvatarUnlockType::Weapon] = {"Weapon_Axe"};
    // Written in other casing than the owned "Weapon_Axe", so the exclusion has to ignore case.
    exclusive[AvatarUnlockType::Weapon] = "weapon_axe";
    // At 0 a locked part is never asked for, which leaves the owned parts as the only candidates.
    setTuning("chance required quest item is locked", "0");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(quests->GenerateRequiredItem(), "hat_cap"); // the exclusive axe is never asked for
    // A chance of 1 makes the raise above the player's best certain, so the result is fixed.
    setTuning("chance required quest item level is more than current max", "1");
    EXPECT_EQ(quests->GenerateRequiredLevel(), 4);
    bestLevels = 100;
    EXPECT_EQ(quests->GenerateRequiredLevel(), 30); // three parts at the cap of 10

    // Only the exclusive part can be named: the loop gives up and the quest asks for a level.
    owned.clear();
    // Both kinds hold just the one id that is exclusive for them, so no draw can succeed. An empty
    // result tells the caller that no part was named.
    owned[AvatarUnlockType::Weapon] = {"weapon_axe"};
    owned[AvatarUnlockType::Hat] = {"weapon_axe"};
    exclusive[AvatarUnlockType::Hat] = "weapon_axe";
    EXPECT_EQ(quests->GenerateRequiredItem(), "");
    EXPECT_TRUE(loggedError("GenerateRequiredItem - no weapon or hat could be named"));
}

TEST_F(GuildTest, ADisallowedRequirementIsDrawnAgainAndTheLoopIsBounded) {
    simpleGuild();
    LootDropTableController::instance().clearLootTable("quest_guild_quest_flavour");
    loot("quest_guild_quest_flavour", "requirements");
    // Requirements are not allowed before level 50 and the player is at 10, so every draw from
    // this table is refused. The attempts are limited, and NoMod is the way out.
    setTuning("max wilds level before allow requirements", "50");
    setFurthestWildsLevel(10);
    EXPECT_EQ(quests->GetQuestFlavour(), QuestFlavour::NoMod);
    EXPECT_TRUE(loggedError("GetQuestFlavour - only Requirements could be drawn"));

    // "requirements" is still in the table. The huge weight makes it all but certain that the
    // unreadable entry is drawn first.
    loot("quest_guild_quest_flavour", "gibberish", 1000000);
    EXPECT_EQ(quests->GetQuestFlavour(), QuestFlavour::NoMod);
    EXPECT_TRUE(loggedError("[QuestController] Failed to parse the QuestFlavour value: gibberish"));
}

TEST_F(GuildTest, ShortOrMissingRostersStillGiveEveryStageAnEnemySlot) {
    simpleGuild(3);
    // One enemy for three stages: the roster is reused instead of leaving stages without an enemy.
    roster = {"enemy_bat_1"};
    auto quest = quests->GenerateMission();
    for (const auto& stage : quest->Stages)
        EXPECT_EQ(stage.Enemy, "enemy_bat_1");
    roster.clear();
    // An unset background hook together with an empty roster must still yield a quest with its
    // three stages.
    QuestGuildHooks::current().allBackgrounds = nullptr;
    quest = quests->GenerateMission();
    EXPECT_EQ(quest->Stages.size(), 3u);
    EXPECT_TRUE(loggedError("the enemy roster is empty"));

    // Unparsable stage counts and unknown bands fall back as the log says.
    LootDropTableController::instance().clearLootTable("quest_guild_quest_targets");
    loot("quest_guild_quest_targets", "many");
    LootDropTableController::instance().clearLootTable("quest_guild_quest_levels");
    loot("quest_guild_quest_levels", "nowhere");
    quest = quests->GenerateMission();
    // The only stage count on offer is the word "many", so 3 is the fallback here and not a drawn
    // value.
    EXPECT_EQ(quest->Stages.size(), 3u);
    EXPECT_TRUE(loggedError("Failed to parse int value of many from loot table: quest_guild_quest_targets"));
    EXPECT_TRUE(
        loggedError("Failed to find the QuestLevelMeta with Identifier nowhere within: questLevelMetas"));
}

TEST_F(GuildTest, BootFillsTheSlotsDealsTheirWildsLevelsAndSaves) {
    simpleGuild();
    setTuning("max quest count", "3");
    // One entry for each board slot, in slot order: the first quest opens at once, the second at
    // level 4 and the third at 9.
    setTuning("wilds level requirement for quests", "0|4|9");
    auto both = boardQuest("Both");
    both->RequiredItem = "hat_cap";
    both->RequiredLevel = 5;
    // The board has to be stored before the boot, which reads it, keeps the quest it finds and
    // fills the two remaining slots.
    QuestBoardStore::save(QuestController::questSaveKey, {both});
    quests->BootstrapStage2();
    ASSERT_EQ(quests->CurrentQuests.size(), 3u);
    EXPECT_EQ(quests->CurrentQuests[0]->QuestName, "Both");
    // A quest may not ask for both a part and a level. When a stored one does, the level is
    // dropped.
    EXPECT_EQ(quests->CurrentQuests[0]->RequiredLevel, 0);
    EXPECT_EQ(quests->CurrentQuests[1]->RequiresWildsLevel, 4);
    EXPECT_EQ(quests->CurrentQuests[2]->RequiresWildsLevel, 9);
    // The stored text must match the board in memory after the boot, including the new quests and
    // the dealt levels.
    EXPECT_EQ(GameStateController::playerStringForKey(QuestController::questSaveKey, ""),
              QuestBoardStore::toText(quests->CurrentQuests));
}

// Lists are read once per run, so each mismatch is set up before its first read.
TEST_F(GuildTest, ListsThatDoNotMatchTheBoardAreLoggedAndTheirStepSkipped) {
    simpleGuild();
    setTuning("max quest count", "3");
    // Two entries for three slots. None of them is used: slot 1 keeps 0 although the list has a 2
    // in that place.
    setTuning("wilds level requirement for quests", "1|2");
    setTuning("quest cooldown minutes after completion", "10");
    quests->BootstrapStage2();
    ASSERT_EQ(quests->CurrentQuests.size(), 3u);
    EXPECT_EQ(quests->CurrentQuests[1]->RequiresWildsLevel, 0);
    EXPECT_TRUE(
        loggedError("The config value 'max quest count' does not match the number of list options in the "
                    "config value 'wilds level requirement for quests'"));
    // A single cooldown entry does not fit three slots either, so the replacement comes without a
    // cooldown.
    EXPECT_FLOAT_EQ(quests->ReplaceQuest(quests->CurrentQuests[0])->RegenerationCooldown, 0);
    EXPECT_TRUE(
        loggedError("does not match the number of list options in the config value 'quest cooldown minutes "
                    "after completion'"));
}

TEST_F(GuildTest, AnUnreadableBoardIsKeptAsideAndANewOneDealt) {
    simpleGuild();
    setTuning("max quest count", "2");
    // Broken JSON stands in for a damaged save. The raw text is copied to a second key before the
    // new board overwrites the first.
    GameStateController::setPlayerStringForKey(QuestController::questSaveKey, "[{\"QuestName\": broken");
    quests->BootstrapStage2();
    EXPECT_EQ(quests->CurrentQuests.size(), 2u);
    EXPECT_EQ(GameStateController::playerStringForKey(QuestController::unreadableBoardKey, ""),
              "[{\"QuestName\": broken");
    EXPECT_TRUE(loggedError("its text is kept under QC_CQ_unreadable"));
    // A second bad board never replaces the first one kept.
    GameStateController::setPlayerStringForKey(QuestController::questSaveKey, "nonsense");
    quests->BootstrapStage2();
    EXPECT_EQ(GameStateController::playerStringForKey(QuestController::unreadableBoardKey, ""),
              "[{\"QuestName\": broken");
}

TEST_F(GuildTest, AReplacementGoesLastWithTheCooldownOfHowManyOthersCool) {
    simpleGuild();
    setTuning("quest cooldown minutes after completion", "10|20|30");
    setRealMinutes(100);
    // Only B is cooling: it was regenerated at minute 95 for 30 minutes, so it is ready at 125,
    // and the clock shows 100.
    auto a = boardQuest("A"), b = boardQuest("B", 95, 30), c = boardQuest("C");
    quests->CurrentQuests = {a, b, c};
    auto fresh = quests->ReplaceQuest(a);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(quests->CurrentQuests[0], b);
    // A leaves slot 0, the others move up and the new quest takes the last slot.
    EXPECT_EQ(quests->CurrentQuests[2], fresh);
    EXPECT_FLOAT_EQ(fresh->RegeneratedRealTimeMintues, 100);
    // The list is indexed by how many of the other quests are cooling. B is the only one, so index
    // 1 gives 20 minutes; with none it would be 10.
    EXPECT_FLOAT_EQ(fresh->RegenerationCooldown, 20);
    EXPECT_EQ(fresh->RequiresWildsLevel, 0);
    EXPECT_EQ(GameStateController::playerStringForKey(QuestController::questSaveKey, ""),
              QuestBoardStore::toText(quests->CurrentQuests));

    // A is no longer on the board, so a second call must return null and not push out another
    // quest.
    EXPECT_EQ(quests->ReplaceQuest(a), nullptr);
    EXPECT_TRUE(loggedError("ReplaceQuest was called with a quest that is not a current quest"));
}

TEST_F(GuildTest, AQuestTargetReadiesTheQuestClosestToReady) {
    setRealMinutes(100);
    // At minute 100 Far has 90 + 60 - 100 = 50 minutes left and Near has 10. Near is placed last,
    // so picking by position would give the wrong quest.
    auto far = boardQuest("Far", 90, 60), near = boardQuest("Near", 90, 20), ready = boardQuest("Ready");
    quests->CurrentQuests = {far, ready, near};
    EXPECT_TRUE(quests->AreAnyQuestsOnCooldown());
    // The wait for the whole board is the longest one left, not the sum.
    EXPECT_FLOAT_EQ(quests->MinutesUntilAllQuestsAreOffCooldown(), 50);
    quests->RemoveCooldownForNextQuest();
    EXPECT_FALSE(near->IsCurrentlyInCooldown());
    EXPECT_TRUE(far->IsCurrentlyInCooldown());
    // Near is ready by now, so the next call has to pick Far.
    quests->RemoveCooldownForNextQuest();
    EXPECT_FALSE(quests->AreAnyQuestsOnCooldown());
    EXPECT_FLOAT_EQ(quests->MinutesUntilAllQuestsAreOffCooldown(), 0);
    const std::string saved = GameStateController::playerStringForKey(QuestController::questSaveKey, "");
    quests->RemoveCooldownForNextQuest(); // nothing cools: nothing changes
    EXPECT_EQ(GameStateController::playerStringForKey(QuestController::questSaveKey, ""), saved);
}

} // namespace
