// A finished quest is stored with what it owes in one frame and paid once: grants first, then
// one award panel after another.
#include "progression/economy/AvatarGrantHook.h"
#include "progression/economy/EconomyAnalyticsHook.h"
#include "progression/quests/QuestRewardPayout.h"
#include "tests/progression/GuildFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds on the guild fixture and records analytics calls as short texts, so that their order can
// be compared.
class QuestPayoutTest : public guildtest::GuildTest {
protected:
    QuestPayoutTest() {
        addAwardPanels();
        // Ice is the kind loaded for potion rewards, which lets the tests check one balance.
        loot("quest_guild_quest_reward_special_ability", "ice");
        EconomyAnalyticsHook::current().logEventCurrencyAcquiredCoins = [this](int amount,
                                                                               std::string_view source) {
            events.push_back("coins " + std::to_string(amount) + " " + std::string(source));
        };
        EconomyAnalyticsHook::current().logEventSpecialAbilityAcquired =
            [this](int amount, SpecialAbilityType kind, std::string_view source) {
                events.push_back(std::string(specialAbilityTypeName(kind)) + " " + std::to_string(amount) +
                                 " " + std::string(source));
            };
    }
    ~QuestPayoutTest() override {
        // The analytics lambdas captured this fixture. They must be removed before it is gone, or
        // a later test would write into a dead events list.
        EconomyAnalyticsHook::current() = EconomyAnalyticsHook{};
        AvatarGrantHook::reset();
    }

    // Makes a completed quest the whole board. A second call replaces that board but leaves the
    // owed rewards alone.
    std::shared_ptr<QuestDefinition> finished(std::vector<QuestReward> rewards) {
        auto quest = boardQuest("Finished");
        quest->Rewards = std::move(rewards);
        quest->HasBeenCompleted = true;
        quests->CurrentQuests = {quest};
        return quest;
    }

    std::vector<std::string> events;
};

TEST_F(QuestPayoutTest, TheFinishedBoardAndWhatItOwesAreStoredInTheSameFrame) {
    // The default-made reward stands as the second entry and must be stored like any other.
    auto quest = finished({QuestReward(QuestRewardType::Coins, 50), QuestReward()});
    QuestRewardPayout::questDidComplete(*quest);
    EXPECT_NE(GameStateController::playerStringForKey(QuestController::questSaveKey, "")
                  .find("\"HasBeenCompleted\":true"),
              std::string::npos);
    // No frame has been stepped since the quest was completed, so the stored board and the owed
    // rewards cannot come from a later update.
    ASSERT_EQ(QuestRewardPayout::owedRewards().size(), 2u);
    EXPECT_EQ(QuestRewardPayout::owedRewards()[0].RewardType, QuestRewardType::Coins);

    // A quest without rewards owes one potion.
    QuestRewardPayout::questDidComplete(*finished({}));
    ASSERT_EQ(QuestRewardPayout::owedRewards().size(), 3u);
    // Owed rewards pile up across quests: the two from before are still unpaid, and the potion
    // comes third.
    EXPECT_EQ(QuestRewardPayout::owedRewards()[2].RewardType, QuestRewardType::SpecialAbility);
}

TEST_F(QuestPayoutTest, PayingGrantsEverythingAtOnceThenAnnouncesEachInTurn) {
    QuestRewardPayout::questDidComplete(
        *finished({QuestReward(QuestRewardType::Coins, 50), QuestReward(QuestRewardType::SpecialAbility, 2),
                   QuestReward(QuestRewardType::ItemPullNew, 1)}));
    bool done = false;
    QuestRewardPayout::payOwedRewards([&] { done = true; });
    // The debt is cleared before any panel has been shown. Closing the game during the panels
    // therefore cannot lead to a second payment.
    EXPECT_FALSE(QuestRewardPayout::hasOwedRewards());
    EXPECT_EQ(overseer->coinCount(), 50);
    // Two potions come from the reward itself and one replaces the unsupported item pull.
    EXPECT_EQ(overseer->getSpecialAbilityBalance(SpecialAbilityType::Ice), 3);
    EXPECT_TRUE(
        loggedError("[QuestCompletePanel] Unsupported QuestRewardType 'ItemPullNew'. Going to give a Special "
                    "Ability instead."));
    // Analytics follow each panel as it closes.
    EXPECT_TRUE(events.empty());
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("AwardPanelCoins"));
    closeAward();
    EXPECT_EQ(events, (std::vector<std::string>{"coins 50 quest"}));
    // Closing one award brings up the next, so no extra frames are stepped here.
    EXPECT_TRUE(MenuController::panelIsShowing("AwardPanelSpecialAbility"));
    closeAward();
    // The replacement potion has a panel of its own, so the completion waits for a third close.
    EXPECT_FALSE(done);
    closeAward();
    EXPECT_TRUE(done);
    // The two potion rewards are reported separately, as 2 and 1, and not as a total of 3.
    EXPECT_EQ(events, (std::vector<std::string>{"coins 50 quest", "Ice 2 quest", "Ice 1 quest"}));

    // Nothing is owed any more: a second payment grants nothing and goes straight on.
    bool again = false;
    QuestRewardPayout::payOwedRewards([&] { again = true; });
    EXPECT_TRUE(again);
    EXPECT_EQ(overseer->coinCount(), 50);
}

TEST_F(QuestPayoutTest, AnItemPullShowsThePartWonOrAPotionWhenNothingIsLeft) {
    AvatarGrantHook hook;
    int pulls = 0;
    hook.unlockRandomPart = [&](int level) -> std::optional<AvatarGrantHook::PartWon> {
        EXPECT_EQ(level, 1);
        // The first pull wins a hat and the second finds nothing left, so one run covers both
        // outcomes.
        if (++pulls > 1) return std::nullopt;
        return AvatarGrantHook::PartWon{AvatarUnlockType::Hat, "hat_cap"};
    };
    AvatarGrantHook::install(hook);
    QuestRewardPayout::questDidComplete(
        *finished({QuestReward(QuestRewardType::ItemPull, 1), QuestReward(QuestRewardType::ItemPull, 1)}));
    // A payment without a completion is allowed.
    QuestRewardPayout::payOwedRewards(nullptr);
    // One potion for the pull that won nothing; the hat adds none.
    EXPECT_EQ(overseer->getSpecialAbilityBalance(SpecialAbilityType::Ice), 1);
    // The announcements are stored in payment order before the first panel appears, the part first
    // and the potion after it.
    EXPECT_EQ(GameStateController::playerStringForKey(AwardQueue::pendingKey, ""),
              R"([{"id":"hat_cap","kind":"part"},{"kind":"potion","potion":30}])");
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("AwardPanelGenericSVG"));
}

} // namespace
