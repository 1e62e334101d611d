// The quest guild and the wilds on the game's real scenes, played as a player would: the first
// guild quest and its reward, the board, a generated quest bought and played, a camp of the wilds
// and its campfire, the next camp, a loss with a continue offered, game over and a replay. The
// player's record ("pto"), the board ("QC_CQ") and what is owed are checked after each step.

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/quests/QuestBoardStore.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestRewardPayout.h"
#include "progression/screens/LevelSelectPanel.h"
#include "state/containers/GameStateList.h"
#include "state/store/GameStateController.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/FightBot.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <string>
#include <vector>

using testsupport::FightBot;
using testsupport::RealSceneTest;

namespace {

// The stored progress record "pto", read as the save file will hold it.
struct Record {
    int coins = 0;
    int strength = 0, shield = 0, lightning = 0, ice = 0;
    int maxWildsLevel = 0;
    int questsCompleted = 0;
    int potions() const { return strength + shield + lightning + ice; }
};

Record storedRecord() {
    const PlaytimeOverseer* driver = PlaytimeOverseer::instance();
    Record r;
    r.coins = driver->coinCount();
    r.strength = driver->specialStrengthCount();
    r.shield = driver->specialShieldCount();
    r.lightning = driver->specialLightningCount();
    r.ice = driver->specialIceCount();
    r.maxWildsLevel = driver->maxWildsLevel();
    r.questsCompleted = driver->totalQuestsCompleted();
    return r;
}

QuestBoardStore::Board storedBoard() {
    return QuestBoardStore::load(QuestController::questSaveKey);
}

class GuildLoopTest : public RealSceneTest {
protected:
    // A player who has picked a hero and beaten the training dummies, back on the title screen.
    void returningPlayer() {
        boot();
        step(90);
        press("ChooseButton");
        step(2);
        for (TutorialStep step :
             {TutorialStep::TargetDummy1, TutorialStep::TargetDummy2, TutorialStep::TargetDummy3})
            TutorialProgress::CompleteTutorialStep(step);
        restart();
        step(90);
    }

    bool showing(const char* panel) { return MenuController::panelIsShowing(panel); }
    // A frame of the screen itself: passing notes (an achievement completed) have gone.
    void expectScreen(const std::string& golden) {
        for (int i = 0; i < 600 && showing("PopupNotifier"); ++i)
            step();
        step(20);
        expectGolden(golden);
    }
    bool waitFor(const char* panel, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (showing(panel)) return true;
            step();
        }
        return showing(panel);
    }
    // Taps away the full-screen message on top.
    void dismissMessage() {
        ASSERT_TRUE(waitFor("FullScreenMessage", 120));
        step(40);
        tap(270, 480);
        step(40);
    }
    // Taps away award panels until none shows.
    int closeAwards(int most = 10) {
        int closed = 0;
        for (int i = 0; i < most; ++i) {
            bool any = false;
            for (int f = 0; f < 90 && !any; ++f) {
                any = showing("AwardPanelCoins") || showing("AwardPanelSpecialAbility") ||
                      showing("AwardPanelGenericSVG") || showing("FullscreenSpecialAbilityTutorial");
                if (!any) step();
            }
            if (!any) break;
            step(30);
            tap(270, 480);
            step(30);
            ++closed;
        }
        return closed;
    }

    FightBot* bot() {
        if (!bot_) bot_ = std::make_unique<FightBot>();
        return bot_.get();
    }

    std::unique_ptr<FightBot> bot_;
};

} // namespace

TEST_F(GuildLoopTest, TheGuildAndTheWildsPlayFromTheFirstQuestToAReplay) {
    returningPlayer();
    ASSERT_TRUE(showing("FitoutPanel"));
    press("PlayButton");
    ASSERT_TRUE(waitFor("QuestPanel"));
    // The guild introduces itself; the first quest is on the house.
    dismissMessage();
    step(60);
    expectScreen("quest_board_first_quest_en");
    const Record start = storedRecord();

    // The first quest: two stages, then the quest complete screen with what it owes.
    press("PlayButton");
    ASSERT_TRUE(bot()->playUntil(
        game(), [this] { return showing("QuestCompletePanel"); }, 4000));
    step(90);
    expectScreen("quest_complete_en");
    EXPECT_TRUE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::FirstQuest));
    EXPECT_EQ(QuestRewardPayout::owedRewards().size(), 1u);
    EXPECT_EQ(storedRecord().questsCompleted, start.questsCompleted + 1);

    // Collect pays the potion at once, then shows it (and the potion's tutorial), then the board.
    press("CollectButton");
    step(2);
    EXPECT_FALSE(QuestRewardPayout::hasOwedRewards());
    EXPECT_EQ(storedRecord().potions(), start.potions() + 1);
    EXPECT_GE(closeAwards(), 1);
    ASSERT_TRUE(waitFor("QuestPanel"));
    dismissMessage(); // the wilds open
    step(60);
    expectScreen("quest_board_en");

    // The board: slot 0 is open, the others wait for the wilds; the first quest has left.
    QuestBoardStore::Board board = storedBoard();
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0]->RequiresWildsLevel, 0);
    EXPECT_EQ(board[1]->RequiresWildsLevel, 5);
    EXPECT_EQ(board[2]->RequiresWildsLevel, 10);
    EXPECT_FALSE(board[0]->HasBeenPurchased);
    const int price = board[0]->CoinCost;
    const std::string bought = board[0]->QuestName;

    // Too few coins: the not-enough-coins popup, and nothing is spent.
    const Record beforeBuy = storedRecord();
    ASSERT_LT(beforeBuy.coins, price);
    press("BuyButton");
    ASSERT_TRUE(waitFor("NotEnoughCoinsPanel", 60));
    step(30);
    press("CloseButton");
    step(40);
    EXPECT_FALSE(showing("NotEnoughCoinsPanel"));
    EXPECT_EQ(storedRecord().coins, beforeBuy.coins);
    EXPECT_FALSE(storedBoard()[0]->HasBeenPurchased);

    // With the coins, Buy spends them once, saves the board and starts the quest at once.
    PlaytimeOverseer::instance()->increaseCoins(price + 100);
    const Record rich = storedRecord();
    press("BuyButton");
    step(2);
    EXPECT_EQ(storedRecord().coins, rich.coins - price);
    EXPECT_TRUE(storedBoard()[0]->HasBeenPurchased);
    ASSERT_TRUE(waitFor("GameViewPanel", 120));
    ASSERT_TRUE(bot()->playUntil(
        game(), [this] { return showing("QuestCompletePanel"); }, 9000));
    // Won: the board and what it owes are stored in that frame.
    EXPECT_TRUE(storedBoard()[0]->HasBeenCompleted);
    const std::vector<QuestReward> owed = QuestRewardPayout::owedRewards();
    ASSERT_FALSE(owed.empty());
    int owedCoins = 0, owedPotions = 0;
    for (const QuestReward& r : owed) {
        if (r.RewardType == QuestRewardType::Coins) owedCoins += r.RewardCount;
        if (r.RewardType == QuestRewardType::SpecialAbility) owedPotions += r.RewardCount;
        if (r.RewardType == QuestRewardType::ItemPullNew) owedPotions += 1;
    }
    const Record won = storedRecord();
    EXPECT_EQ(won.questsCompleted, rich.questsCompleted + 1);
    step(60);
    press("CollectButton");
    step(2);
    EXPECT_FALSE(QuestRewardPayout::hasOwedRewards());
    EXPECT_EQ(storedRecord().coins, won.coins + owedCoins);
    EXPECT_EQ(storedRecord().potions(), won.potions() + owedPotions);
    EXPECT_GE(closeAwards(12), static_cast<int>(owed.size())); // and a new potion's card
    ASSERT_TRUE(waitFor("QuestPanel"));
    step(60);
    // The finished quest is replaced: the others move up and the new one, cooling, goes last.
    board = storedBoard();
    ASSERT_EQ(board.size(), 3u);
    EXPECT_NE(board[2]->QuestName + std::to_string(board[2]->CoinCost), bought + std::to_string(price));
    EXPECT_FALSE(board[2]->HasBeenCompleted);
    EXPECT_GT(board[2]->RegenerationCooldown, 0.0f);
    EXPECT_EQ(board[0]->RequiresWildsLevel, 5);
    expectScreen("quest_board_cooling_en");

    // The wilds: the first camp, levels 1 to 5, then its campfire.
    press("WildsButton");
    ASSERT_TRUE(waitFor("GameViewPanel", 120));
    ASSERT_TRUE(bot()->playUntil(
        game(), [this] { return showing("CheckpointPanel"); }, 12000));
    EXPECT_EQ(PlaytimeOverseer::instance()->currentLevel(), 6);
    EXPECT_EQ(storedRecord().maxWildsLevel, 6);
    dismissMessage(); // the first campfire explains itself
    step(60);
    expectScreen("campfire_en");
    // The first two campfires are free; setting up camp unlocks level 6 as a starting point.
    press("FreeButton");
    step(60);
    EXPECT_TRUE(LevelSelectPanel::IsLevelUnlocked(6));
    EXPECT_EQ(storedRecord().coins, PlaytimeOverseer::instance()->coinCount());
    press("ContinueButton");
    ASSERT_TRUE(bot()->playUntil(
        game(), [] { return PlaytimeOverseer::instance()->hitsInCurrentLevel() == 0; }, 600));

    // The next camp: level 6 fights back until half its health is gone, then the hero stops
    // striking and misses: a continue is offered.
    ASSERT_TRUE(bot()->playUntil(
        game(),
        [] {
            const PlaytimeOverseer* driver = PlaytimeOverseer::instance();
            return driver->currentLevel() == 6 && driver->hitsInCurrentLevel() * 2 >= driver->currentLevel();
        },
        6000));
    bot()->striking = false;
    ASSERT_TRUE(bot()->playUntil(
        game(), [this] { return showing("ContinuePanel"); }, 2000));
    step(60);
    expectScreen("continue_en");
    const Record fell = storedRecord();

    // No thanks: the game over screen with the level reached and the best.
    press("NoThanksButton");
    ASSERT_TRUE(waitFor("GameOverPanel"));
    step(120);
    expectScreen("game_over_en");
    EXPECT_EQ(storedRecord().coins, fell.coins);
    EXPECT_EQ(storedRecord().maxWildsLevel, 6);

    // Play again: the same stage of the same camp, the enemy at full health.
    press("PlayButton");
    ASSERT_TRUE(waitFor("GameViewPanel", 900));
    EXPECT_EQ(PlaytimeOverseer::instance()->currentLevel(), 6);
    EXPECT_EQ(PlaytimeOverseer::instance()->hitsInCurrentLevel(), 0);
    EXPECT_TRUE(PlaytimeOverseer::instance()->currentQuest()->IsWildsQuest);
}

TEST_F(GuildLoopTest, TheShopSellsARandomPotionForCoinsOnlyWhileTheyAreThere) {
    returningPlayer();
    for (TutorialStep step : {TutorialStep::QuestGuild, TutorialStep::FirstQuest, TutorialStep::TheWilds})
        TutorialProgress::CompleteTutorialStep(step);
    press("PlayButton");
    ASSERT_TRUE(waitFor("QuestPanel"));
    step(80);

    // Short of the price: the popup over the board, which leads to the shop.
    press("BuyButton");
    ASSERT_TRUE(waitFor("NotEnoughCoinsPanel", 60));
    step(40);
    expectScreen("not_enough_coins_en");
    press("NotEnoughCoinsShopButton");
    ASSERT_TRUE(waitFor("ShopPanel", 60));
    step(60);
    expectScreen("shop_en");
    engine::GameObject* buy = find("PotionForCoins")->findChild("BuyButton");
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->getComponent<engine::Button>()->interactable()) << "no coins, no potion";

    // Coins arriving while the shop is open make the button pressable at once; one press buys one.
    PlaytimeOverseer::instance()->increaseCoins(150);
    step();
    EXPECT_TRUE(buy->getComponent<engine::Button>()->interactable());
    const Record before = storedRecord();
    tapOn(buy);
    step(2);
    EXPECT_EQ(storedRecord().coins, before.coins - 100);
    EXPECT_EQ(storedRecord().potions(), before.potions() + 1);
    EXPECT_FALSE(buy->getComponent<engine::Button>()->interactable()) << "50 coins left";
    ASSERT_TRUE(waitFor("AwardPanelSpecialAbility", 60));
    step(40);
    expectScreen("award_potion_en");
    closeAwards();
    EXPECT_TRUE(showing("ShopPanel"));
}
