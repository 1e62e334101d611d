// Quest records: cooldowns and the stored form of the quest board.
#include "progression/quests/QuestBoardStore.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestJson.h"
#include "tests/state/StateFixture.h"

#include <gtest/gtest.h>

// Checks quest definitions by themselves and then in the text form that QuestBoardStore writes.
// The cooldown and requirement tests set fields on a bare QuestDefinition. The text tests send a
// filled sample quest through toText and back through fromText and pin exact fragments of the
// output, so renaming or moving a pinned field fails here. The last test needs the state fixture's
// booted controller, because load reads the player state and reports bad text to the log.
TEST(QuestCooldown, FollowsTheStampAndTheCooldown) {
    struct Case {
        float stamp, cooldown, now;
        bool cooling;
    };
    // A stamp of 0 means no cooldown was started, so minute 10 is not cooling although 0 + 30 lies
    // ahead. With stamp 100 and cooldown 30 the end is 130 and exclusive: 129.9 still cools, 130
    // does not.
    for (Case c : {Case{0, 30, 10, false}, Case{100, 0, 101, false}, Case{100, 30, 129.9f, true},
                   Case{100, 30, 130, false}, Case{100, 30, 500, false}}) {
        QuestDefinition quest;
        quest.RegeneratedRealTimeMintues = c.stamp;
        quest.RegenerationCooldown = c.cooldown;
        EXPECT_EQ(quest.IsCurrentlyInCooldown(c.now), c.cooling)
            << c.stamp << " " << c.cooldown << " " << c.now;
    }
    QuestDefinition quest;
    quest.RegeneratedRealTimeMintues = 100;
    quest.RegenerationCooldown = 30;
    EXPECT_NEAR(quest.MinutesOfCooldownRemaining(129.9f), 0.1f, 1e-4f);
    // Past the end the result drops below zero instead of stopping there, so a caller that
    // displays it has to handle negative minutes.
    EXPECT_LT(quest.MinutesOfCooldownRemaining(131), 0.0f);
}

TEST(QuestRequirements, AnItemOrALevelIsARequirement) {
    QuestDefinition quest;
    EXPECT_FALSE(quest.HasRequirements());
    quest.RequiredLevel = 3;
    EXPECT_TRUE(quest.HasRequirements());
    // Back to 0, so that the item alone has to make the answer true.
    quest.RequiredLevel = 0;
    quest.RequiredItem = "hat_crown";
    EXPECT_TRUE(quest.HasRequirements());
}

namespace {

// Each call builds a new quest, so changes in one test do not reach another.
std::shared_ptr<QuestDefinition> sampleQuest() {
    auto quest = std::make_shared<QuestDefinition>();
    quest->QuestName = "Ada the Bold";
    quest->BaseLevel = 12;
    quest->Stages = {{11, "enemy_bat_1"}, {14, "enemy_thief_1"}};
    quest->BackgroundName = "background_forest";
    quest->RequiredLevel = 4;
    // The second reward is left as constructed, which is written as type 0 and count 1.
    quest->Rewards = {QuestReward(QuestRewardType::Coins, 250), QuestReward()};
    quest->CoinCost = 75;
    quest->RequiresWildsLevel = 9;
    quest->RegeneratedRealTimeMintues = 123.5f;
    quest->RegenerationCooldown = 30;
    quest->HasBeenPurchased = true;
    return quest;
}

} // namespace

TEST(QuestBoardText, WritesEveryFieldInOrderAndReadsItBack) {
    QuestBoardStore::Board board{sampleQuest()};
    const std::string text = QuestBoardStore::toText(board);
    // With start position 0, rfind can match only at the very beginning, which makes this a
    // starts-with check.
    EXPECT_EQ(text.rfind("[{\"IsWildsQuest\":false,\"QuestName\":\"Ada the Bold\",\"BaseLevel\":12,", 0), 0u)
        << text;
    // Reward types are stored as numbers, Coins as 30, so renumbering the enum would change the
    // meaning of boards already saved.
    EXPECT_NE(
        text.find(
            "\"Rewards\":[{\"RewardType\":30,\"RewardCount\":250},{\"RewardType\":0,\"RewardCount\":1}]"),
        std::string::npos);
    // A whole float keeps a decimal place: 30 is written as 30.0.
    EXPECT_NE(text.find("\"RegeneratedRealTimeMintues\":123.5,\"RegenerationCooldown\":30.0"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"DebugDisplayContent\":\"\"}]"), std::string::npos);

    QuestBoardStore::Board back;
    ASSERT_TRUE(QuestBoardStore::fromText(text, back));
    ASSERT_EQ(back.size(), 1u);
    const QuestDefinition& q = *back[0];
    EXPECT_EQ(q.QuestName, "Ada the Bold");
    ASSERT_EQ(q.Stages.size(), 2u);
    EXPECT_EQ(q.Stages[1].Level, 14);
    EXPECT_EQ(q.Stages[1].Enemy, "enemy_thief_1");
    ASSERT_EQ(q.Rewards.size(), 2u);
    EXPECT_EQ(q.Rewards[0].RewardType, QuestRewardType::Coins);
    EXPECT_EQ(q.Rewards[0].RewardCount, 250);
    EXPECT_FLOAT_EQ(q.RegeneratedRealTimeMintues, 123.5f);
    EXPECT_EQ(q.RequiresWildsLevel, 9);
    EXPECT_TRUE(q.HasBeenPurchased);
    EXPECT_FALSE(q.HasBeenCompleted);
}

TEST(QuestBoardText, AnEmptyBoardIsAnEmptyList) {
    EXPECT_EQ(QuestBoardStore::toText({}), "[]");
    // Starts with a quest in it, so the empty result proves that fromText clears its target; empty
    // text counts as success.
    QuestBoardStore::Board back{sampleQuest()};
    EXPECT_TRUE(QuestBoardStore::fromText("", back));
    EXPECT_TRUE(back.empty());
}

TEST(QuestBoardText, MissingFieldsKeepTheNewRecordsValues) {
    QuestBoardStore::Board back;
    // The reward gives a type but no count, so the count has to come from a new QuestReward.
    ASSERT_TRUE(QuestBoardStore::fromText("[{\"QuestName\":\"X\",\"Rewards\":[{\"RewardType\":10}]}]", back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->QuestName, "X");
    EXPECT_TRUE(back[0]->Stages.empty());
    EXPECT_EQ(back[0]->Rewards.at(0).RewardType, QuestRewardType::ItemPull);
    EXPECT_EQ(back[0]->Rewards.at(0).RewardCount, 1);
}

class QuestBoardStoreTest : public statetest::StateTest {};

TEST_F(QuestBoardStoreTest, BadStoredTextIsLoggedAndReadsAsAnEmptyBoard) {
    bootController();
    // A value of the wrong type, text that is not JSON, list elements that are not records, and a
    // record where the list belongs.
    for (const char* bad : {"[{\"BaseLevel\":\"twelve\"}]", "{not json", "[1,2]", "{\"a\":1}"}) {
        SCOPED_TRACE(bad);
        // Counted anew for each input, so that lines from earlier passes do not matter and exactly
        // one more is required.
        const int before = linesContaining("[QuestController] Exception loading JSON: ");
        GameStateController::setPlayerStringForKey(QuestController::questSaveKey, bad);
        EXPECT_TRUE(QuestBoardStore::load(QuestController::questSaveKey).empty());
        EXPECT_EQ(linesContaining("[QuestController] Exception loading JSON: "), before + 1);
    }
}
