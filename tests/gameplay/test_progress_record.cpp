// The "pto" record: read and repaired once, written whole.
#include "gameplay/bus/GameplayMessages.h"
#include "tests/gameplay/SessionFixture.h"

#include <limits>

using namespace sessiontest;

// Follows the stored progress text from load to save, mostly by comparing the whole record, so a
// field in the wrong place shows up. The values are, in order, the highest wilds level, the coin
// balance, the coins ever earned, the stocks of strength, shield, lightning and ice, and then the
// target progression figures. loadState has to come first, after which accepted changes are
// written back and refused ones leave the values as they were.
TEST_F(SessionTest, StoredProgressIsRepairedOnLoad) {
    // Holds one fault of each sort: a level below 1 becomes 1, a negative stock and the unreadable
    // "x" become 0, and the absent tenth value reads as 0. The coins ever earned cannot be less
    // than the balance, so 20 is raised to 50.
    GameStateController::setPlayerStringForKey("pto", "-3,50,20,-1,2,x,4,5,6");
    overseer->loadState();
    EXPECT_EQ(overseer->maxWildsLevel(), 1);
    EXPECT_EQ(overseer->coinCount(), 50);
    EXPECT_EQ(overseer->totalCoinCountOfAllTime(), 50);
    EXPECT_EQ(overseer->specialStrengthCount(), 0);
    EXPECT_EQ(overseer->specialLightningCount(), 0);
    EXPECT_EQ(overseer->targetProgressionsCompleted(), 0);
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "-3,50,20,-1,2,x,4,5,6")
        << "repairs wait for the next save";
    overseer->saveState();
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "1,50,50,0,2,0,4,5,6,0");
}

TEST_F(SessionTest, SavingBeforeLoadingIsRefused) {
    GameStateController::setPlayerStringForKey("pto", "9,9,9,9,9,9,9,9,9,9");
    // Writing now would replace the player's record with values that were not read from it. The
    // call logs an error and leaves the text alone.
    overseer->saveState();
    EXPECT_TRUE(loggedError("[PlaytimeOverseer] Tried to saveState() before loadState()"));
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "9,9,9,9,9,9,9,9,9,9");
}

TEST_F(SessionTest, CoinsAreSavedAndAnnounced) {
    overseer->loadState();
    std::vector<int> increases, balances;
    auto& bus = NotificationServer::instance();
    // The two messages differ: an increase carries the amount gained, a change carries the new
    // balance. Both lambdas refer to locals of this test, so they must not be called after it
    // returns.
    bus.addObserver(observer, kCoinCountDidIncrease, Notification::Action([&](const std::any& p) {
                        increases.push_back(std::any_cast<int>(p));
                    }));
    bus.addObserver(observer, kCoinCountDidChange, Notification::Action([&](const std::any& p) {
                        balances.push_back(std::any_cast<int>(p));
                    }));
    EXPECT_TRUE(overseer->increaseCoins(30));
    // An amount of zero is refused, and so is spending 31 out of 30. Neither is announced, which
    // is why the lists below hold just the two accepted changes.
    EXPECT_FALSE(overseer->increaseCoins(0));
    EXPECT_FALSE(overseer->decreaseCoins(31));
    EXPECT_TRUE(overseer->decreaseCoins(10));
    EXPECT_EQ(increases, std::vector<int>{30});
    EXPECT_EQ(balances, (std::vector<int>{30, 20}));
    // Spending lowers the balance to 20 but not the coins ever earned, which stay at 30.
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "1,20,30,0,0,0,0,0,0,0");
}

TEST_F(SessionTest, PotionStocksChangeOnlyByValidAmounts) {
    overseer->loadState();
    int changes = 0;
    NotificationServer::instance().addObserver(observer, kSpecialCountDidChange,
                                               Notification::Action([&](const std::any&) { ++changes; }));
    struct Case {
        SpecialAbilityType type;
        int amount;
        bool accepted;
        int balanceAfter;
    };
    // The rows run in order on one session, and each balance carries over to the next row with the
    // same kind. Zero is accepted and changes nothing, a drop below zero is refused, and adding
    // the largest int to 5 is refused because the sum would overflow.
    const Case cases[] = {
        {SpecialAbilityType::Shield, -1, false, 0},
        {SpecialAbilityType::Shield, 1, true, 1},
        {SpecialAbilityType::Shield, -1, true, 0},
        {SpecialAbilityType::Strength, 3, true, 3},
        {SpecialAbilityType::Strength, 0, true, 3},
        {SpecialAbilityType::Strength, -4, false, 3},
        {SpecialAbilityType::Lightning, 2, true, 2},
        {SpecialAbilityType::Ice, 5, true, 5},
        {SpecialAbilityType::Ice, std::numeric_limits<int>::max(), false, 5},
        {SpecialAbilityType::Ice, std::numeric_limits<int>::min(), false, 5},
    };
    int expectedChanges = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(overseer->updateSpecialAbility(c.type, c.amount), c.accepted)
            << static_cast<int>(c.type) << " by " << c.amount;
        EXPECT_EQ(overseer->getSpecialAbilityBalance(c.type), c.balanceAfter);
        // Every accepted call is due one message, including the one that adds zero.
        if (c.accepted) ++expectedChanges;
    }
    EXPECT_EQ(changes, expectedChanges);
    // Refusing to go below zero is logged as information, not as an error, with the count and the
    // amount asked for.
    EXPECT_TRUE(log.contains(engine::LogType::Info,
                             "[PlaytimeOverseer] updateSpecialShieldCount - Tried to decrease by an invalid "
                             "amount. Current count: 0, count to change by: -1"));
    // The stocks left by the rows above are strength 3, shield 0, lightning 2 and ice 5.
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "1,0,0,3,0,2,5,0,0,0");
    EXPECT_TRUE(overseer->hasSpecialAbilitiesAvailable());
}

TEST_F(SessionTest, UnknownPotionKindIsRefused) {
    overseer->loadState();
    // The cast makes a value that the driver has no case for. Changing it fails, reading it gives
    // 0, and no stock is touched.
    const auto unknown = static_cast<SpecialAbilityType>(7);
    EXPECT_FALSE(overseer->updateSpecialAbility(unknown, 1));
    EXPECT_EQ(overseer->getSpecialAbilityBalance(unknown), 0);
    EXPECT_TRUE(loggedError("[PlaytimeOverseer] Unhandled SpecialAbilityType: 7"));
    EXPECT_FALSE(overseer->hasSpecialAbilitiesAvailable());
}

TEST_F(SessionTest, CoinsThatWouldWrapTheBalanceAreRefused) {
    // The largest int is 2147483647, so 1000 more would overflow while 647 more lands exactly on
    // the limit. The refusal must come before the sum is stored. A record of just three values
    // also loads.
    GameStateController::setPlayerStringForKey("pto", "1,2147483000,2147483000");
    overseer->loadState();
    EXPECT_FALSE(overseer->increaseCoins(1000));
    EXPECT_EQ(overseer->coinCount(), 2147483000);
    EXPECT_TRUE(overseer->increaseCoins(647));
    EXPECT_EQ(overseer->coinCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(overseer->totalCoinCountOfAllTime(), std::numeric_limits<int>::max());
}

TEST_F(SessionTest, ExternalHighScoreOnlyRaisesTheRecord) {
    GameStateController::setPlayerStringForKey("pto", "12");
    overseer->loadState();
    // Neither an equal nor a lower score may cause a save. The short text "12" reveals one, since
    // any save writes out all ten values, as the score of 20 then does.
    overseer->updateHighScoreFromExternal(12);
    overseer->updateHighScoreFromExternal(3);
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "12") << "nothing saved";
    overseer->updateHighScoreFromExternal(20);
    EXPECT_EQ(overseer->maxWildsLevel(), 20);
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "20,0,0,0,0,0,0,0,0,0");
}

TEST_F(SessionTest, EveryFieldSurvivesAReload) {
    overseer->loadState();
    overseer->increaseCoins(40);
    overseer->decreaseCoins(15);
    overseer->updateSpecialStrengthCount(1);
    overseer->updateSpecialShieldCount(2);
    overseer->updateSpecialLightningCount(3);
    overseer->updateSpecialIceCount(4);
    overseer->setTargetProgressionCurrentCount(17);
    overseer->setTargetProgressionsCompleted(2);
    // Raising the level saves the whole record, so the stored text holds the results of all the
    // calls above when it is read again.
    overseer->updateHighScoreFromExternal(9);
    PlaytimeOverseer* again = overseer; // loading again reads back the stored text
    again->loadState();
    EXPECT_EQ(again->maxWildsLevel(), 9);
    // 40 earned less 15 spent leaves 25, while the total keeps the 40. The other fields have
    // different values, so two that were swapped would be noticed.
    EXPECT_EQ(again->coinCount(), 25);
    EXPECT_EQ(again->totalCoinCountOfAllTime(), 40);
    EXPECT_EQ(again->specialStrengthCount(), 1);
    EXPECT_EQ(again->specialShieldCount(), 2);
    EXPECT_EQ(again->specialLightningCount(), 3);
    EXPECT_EQ(again->specialIceCount(), 4);
    EXPECT_EQ(again->targetProgressionCurrentCount(), 17);
    EXPECT_EQ(again->targetProgressionsCompleted(), 2);
}
