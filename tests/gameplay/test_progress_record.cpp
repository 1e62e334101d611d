// The "pto" record: read and repaired once, written whole.
#include "tests/gameplay/SessionFixture.h"

using namespace sessiontest;

TEST_F(SessionTest, StoredProgressIsRepairedOnLoad) {
    GameStateController::setPlayerStringForKey("pto", "-3,50,20,-1,2,x,4,5,6");
    overseer->loadState();
    EXPECT_EQ(overseer->maxWildsLevel(), 1);
    EXPECT_EQ(overseer->coinCount(), 50);
    EXPECT_EQ(overseer->totalCoinCountOfAllTime(), 50);
    EXPECT_EQ(overseer->specialStrengthCount, 0);
    EXPECT_EQ(overseer->specialLightningCount, 0);
    EXPECT_EQ(overseer->targetProgressionsCompleted, 0);
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "-3,50,20,-1,2,x,4,5,6")
        << "repairs wait for the next save";
    overseer->saveState();
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "1,50,50,0,2,0,4,5,6,0");
}

TEST_F(SessionTest, SavingBeforeLoadingIsRefused) {
    GameStateController::setPlayerStringForKey("pto", "9,9,9,9,9,9,9,9,9,9");
    overseer->saveState();
    EXPECT_TRUE(loggedError("[PlaytimeOverseer] Tried to saveState() before loadState()"));
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "9,9,9,9,9,9,9,9,9,9");
}

TEST_F(SessionTest, CoinsAreSavedAndAnnounced) {
    overseer->loadState();
    std::vector<int> increases, balances;
    auto& bus = NotificationServer::instance();
    bus.addObserver(observer, "CoinCountDidIncrease", Notification::Action([&](const std::any& p) {
                        increases.push_back(std::any_cast<int>(p));
                    }));
    bus.addObserver(observer, "CoinCountDidChange", Notification::Action([&](const std::any& p) {
                        balances.push_back(std::any_cast<int>(p));
                    }));
    EXPECT_TRUE(overseer->increaseCoins(30));
    EXPECT_FALSE(overseer->increaseCoins(0));
    EXPECT_FALSE(overseer->decreaseCoins(31));
    EXPECT_TRUE(overseer->decreaseCoins(10));
    EXPECT_EQ(increases, std::vector<int>{30});
    EXPECT_EQ(balances, (std::vector<int>{30, 20}));
    EXPECT_EQ(GameStateController::playerStringForKey("pto", ""), "1,20,30,0,0,0,0,0,0,0");
}
