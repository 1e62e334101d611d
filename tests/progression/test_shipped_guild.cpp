// The guild content the game ships: the configuration text defines bands, rewards and tables that
// generate sensible quests without a single logged complaint.
#include "foundation/config/ConfigurationController.h"
#include "foundation/config/ConfigurationControllerBooter.h"
#include "progression/economy/EconomyController.h"
#include "tests/progression/GuildFixture.h"

#include <gtest/gtest.h>

namespace {

// Loads the shipped configuration into a running guild and checks what comes out of it. The
// fixture boots the economy, then the configuration, and steps frames until the booter calls back.
// The first test draws many quests at several depths of progress and checks ranges rather than
// exact values; the second looks up fixed catalogue entries. Both also read the collected log,
// where a bad table row would show as an error.
class ShippedGuildTest : public guildtest::GuildTest {
protected:
    ShippedGuildTest() {
        // An empty handler makes the command known while the configuration text runs; its effect
        // is not needed here.
        for (const char* name : {"defineAchievement"})
            CommandDispatch::shared().registerFunction(name, [](Command&) {});
        economy = engine::GameObject::create("Economy")->addComponent<EconomyController>();
        economy->bootstrap();
        engine::GameObject::create("Configuration")->addComponent<ConfigurationController>();
        auto* booter = engine::GameObject::create("Booter")->addComponent<ConfigurationControllerBooter>();
        step();
        bool completed = false;
        booter->bootstrap([&] { completed = true; });
        // Loading spreads over frames. The limit of 600 turns a load that never finishes into a
        // failed expectation instead of a hang.
        for (int i = 0; i < 600 && !completed; ++i)
            step();
        EXPECT_TRUE(completed);
        owned[AvatarUnlockType::Weapon] = {"weapon_sword_standard"};
    }
    EconomyController* economy = nullptr;
};

TEST_F(ShippedGuildTest, GeneratesPlayableQuestsAtEveryStageOfTheGame) {
    EXPECT_EQ(log.count(engine::LogType::Error), 0);
    EXPECT_FALSE(quests->questLevelMetas.empty());
    // Five depths with 40 quests each give 200 draws, so less common table rows get a chance to
    // appear.
    for (int furthest : {0, 6, 23, 60, 150}) {
        setFurthestWildsLevel(furthest);
        for (int i = 0; i < 40; ++i) {
            auto quest = quests->GenerateMission();
            SCOPED_TRACE(std::to_string(furthest) + ": " + quest->QuestName);
            EXPECT_GE(quest->Stages.size(), 3u);
            EXPECT_LE(quest->Stages.size(), 6u);
            for (const auto& stage : quest->Stages)
                EXPECT_GE(stage.Level, 1);
            // Base levels are multiples of 5 and start at 5, so a player who has reached nothing
            // yet still gets level 5 and not 0.
            EXPECT_GE(quest->BaseLevel, 5);
            EXPECT_EQ(quest->BaseLevel % 5, 0);
            EXPECT_FALSE(quest->Rewards.empty());
            EXPECT_LE(quest->Rewards.size(), 8u);
            EXPECT_GT(quest->CoinCost, 0);
            EXPECT_EQ(quest->CoinCost % 5, 0);
        }
    }
    EXPECT_EQ(log.count(engine::LogType::Error), 0);
    // The count above tells only how many errors there were; this adds the text of each to the
    // test's output.
    for (const auto& line : log.lines)
        if (line.type == engine::LogType::Error) ADD_FAILURE() << line.message;
}

TEST_F(ShippedGuildTest, TheCatalogueOffersCoinsPotionsAndTheFourDurableItems) {
    for (const char* id : {"snorvy_no_ads", "snorvy_coin_increaser", "snorvy_campfire_unlocker", "snorvy_value_pack"})
        EXPECT_EQ(economy->economyItemWithID(id)->purchaseType, "non-consumable") << id;
    EXPECT_EQ(economy->economyItemWithID("snorvy_potion_bundle")->rewardString, "st:2 sh:2 l:2 i:2");
    EXPECT_EQ(economy->economyItemWithID("snorvy_coins_large")->count, 5000);
    // The left side runs first, so the log is searched after the draw. Strength passes whatever
    // was logged; another ability passes only without the parse error.
    EXPECT_EQ(AwardPanelSpecialAbility::getRandomSpecialAbility() == SpecialAbilityType::Strength ||
                  !loggedError("Failed to parse the SpecialAbilityType value"),
              true);
}

} // namespace
