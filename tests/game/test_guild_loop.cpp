// The quest guild and the wilds on the game's real scenes, played as a player would: the first
// guild quest and its reward, the board, a generated quest bought and played, a camp of the wilds
// and its campfire, the next camp, a loss with a continue offered, game over and a replay. The
// player's record ("pto"), the board ("QC_CQ") and what is owed are checked after each step.

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Text.h"
#include "foundation/config/EnvironmentController.h"
#include "fx/audio/SoundController.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/economy/EconomyController.h"
#include "progression/quests/QuestBoardStore.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestDisplay.h"
#include "progression/quests/QuestRewardPayout.h"
#include "progression/screens/GameOverPanel.h"
#include "progression/screens/LevelSelectDisplay.h"
#include "progression/screens/LevelSelectPanel.h"
#include "state/containers/GameStateList.h"
#include "state/store/GameStateController.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/AnalyticsRecords.h"
#include "tests/support/FightBot.h"
#include "tests/support/RealScenes.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/FullScreenMessage.h"

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using testsupport::FightBot;
using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

// The stored progress record "pto" as the save holds it: ten integers, in the order the
// session driver writes them.
struct Record {
    int maxWildsLevel = 0;
    int coins = 0;
    int strength = 0, shield = 0, lightning = 0, ice = 0;
    int questsCompleted = 0;
    int potions() const { return strength + shield + lightning + ice; }
    bool operator==(const Record&) const = default;
};

Record storedRecord() {
    std::vector<int> v;
    std::stringstream text(GameStateController::playerStringForKey(PlaytimeOverseer::progressKey, ""));
    for (std::string field; std::getline(text, field, ',');)
        v.push_back(std::atoi(field.c_str()));
    v.resize(10, -1);
    return {v[0], v[1], v[3], v[4], v[5], v[6], v[7]};
}

Record liveRecord() {
    const PlaytimeOverseer* driver = PlaytimeOverseer::instance();
    return {driver->maxWildsLevel(),         driver->coinCount(),
            driver->specialStrengthCount(),  driver->specialShieldCount(),
            driver->specialLightningCount(), driver->specialIceCount(),
            driver->totalQuestsCompleted()};
}

std::ostream& operator<<(std::ostream& out, const Record& r) {
    return out << "wilds " << r.maxWildsLevel << ", coins " << r.coins << ", potions " << r.strength << "/"
               << r.shield << "/" << r.lightning << "/" << r.ice << ", quests " << r.questsCompleted;
}

QuestBoardStore::Board storedBoard() {
    return QuestBoardStore::load(QuestController::questSaveKey);
}

// A board as the tests compare it: each quest's name, price and state.
std::vector<std::string> summary(const QuestBoardStore::Board& board) {
    std::vector<std::string> out;
    for (const auto& q : board)
        out.push_back(q->QuestName + " " + std::to_string(q->CoinCost) +
                      (q->HasBeenPurchased ? " bought" : "") + (q->HasBeenCompleted ? " won" : ""));
    return out;
}

// What the player sees is what a restart would find: the record and the board are saved.
void expectSaved(const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(storedRecord(), liveRecord());
    EXPECT_EQ(summary(storedBoard()), summary(QuestController::instance()->CurrentQuests));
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

    // A returning player past the guild's and the wilds' first steps, at the board.
    void atTheBoard() {
        returningPlayer();
        for (TutorialStep step : {TutorialStep::QuestGuild, TutorialStep::FirstQuest, TutorialStep::TheWilds,
                                  TutorialStep::Campfire})
            TutorialProgress::CompleteTutorialStep(step);
        press("PlayButton");
        ASSERT_TRUE(waitFor("QuestPanel"));
        step(80);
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
    // A finger drawn along the screen, a little each frame, then lifted where it stopped.
    void drag(engine::Vector2 from, engine::Vector2 to) {
        constexpr int kMoves = 12;
        engine::Input::queueTouch(0, engine::TouchPhase::Began, from);
        step();
        for (int i = 1; i <= kMoves; ++i) {
            engine::Input::queueTouch(0, engine::TouchPhase::Moved, from + (to - from) * (i / float(kMoves)));
            step();
        }
        engine::Input::queueTouch(0, engine::TouchPhase::Ended, to);
        step();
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

    // From the board to the campfire of `level`, at the end of a one-stage camp.
    void atTheCampfire(int level) {
        ASSERT_TRUE(bot()->playToTheCampfire(game(), level));
        step(60);
    }
    // The campfire burns and its loop plays.
    bool campIsLit() {
        const SoundController* sound = engine::findObjectOfType<SoundController>();
        if (sound == nullptr) return false;
        const auto loop = sound->loopControllers.find("event_campfire_activate"); // loops go by lower case
        return PlaytimeOverseer::instance()->campfireActivatedEffect->activeSelf() &&
               loop != sound->loopControllers.end() && loop->second.get() && loop->second->isPlaying();
    }
    // How each campfire so far was set up, as the analytics wrote it.
    std::vector<std::string> campfireUnlocks() {
        std::vector<std::string> methods;
        for (const auto& record :
             testsupport::analyticsRecords(game().documentsDir(), "EVENT_CAMPFIRE_UNLOCKED"))
            methods.push_back(record.value("UnlockMethod", ""));
        return methods;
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
    expectSaved("the first board");

    // The first quest: two stages, then the quest complete screen with what it owes.
    press("PlayButton");
    ASSERT_TRUE(bot()->playUntil(
        game(), [this] { return showing("QuestCompletePanel"); }, 4000));
    step(90);
    expectScreen("quest_complete_en");
    EXPECT_TRUE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::FirstQuest));
    EXPECT_EQ(QuestRewardPayout::owedRewards().size(), 1u);
    EXPECT_EQ(storedRecord().questsCompleted, start.questsCompleted + 1);
    expectSaved("the first quest won");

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
    expectSaved("the first reward collected");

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
    expectSaved("too few coins");

    // With the coins, Buy spends them once, saves the board and starts the quest at once.
    PlaytimeOverseer::instance()->increaseCoins(price + 100);
    const Record rich = storedRecord();
    press("BuyButton");
    step(2);
    EXPECT_EQ(storedRecord().coins, rich.coins - price);
    EXPECT_TRUE(storedBoard()[0]->HasBeenPurchased);
    expectSaved("bought");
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
    expectSaved("the bought quest won");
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
    expectSaved("the bought quest collected and replaced");
    // The new quest waits at the foot of the list, its countdown on its card.
    drag({270, 300}, {270, 800});
    step(90);
    auto* list = find("Quests")->getComponent<engine::ScrollRect>();
    EXPECT_LT(list->verticalNormalizedPosition(), 0.05f) << "scrolled to the last card";
    engine::GameObject* cooling = find("RegeneratingText");
    ASSERT_NE(cooling, nullptr) << "the replaced quest shows its cooldown";
    EXPECT_FALSE(cooling->getComponent<engine::Text>()->text().empty());
    expectScreen("quest_board_cooling_en");
    drag({270, 700}, {270, 200});
    step(90);
    EXPECT_GT(list->verticalNormalizedPosition(), 0.95f) << "back at the top";
    // The wilds leave the board as it is.
    const std::vector<std::string> guildBoard = summary(storedBoard());
    const Record beforeWilds = storedRecord();

    // The wilds: the first camp, levels 1 to 5, then its campfire.
    press("WildsButton");
    ASSERT_TRUE(waitFor("GameViewPanel", 120));
    ASSERT_TRUE(bot()->playUntil(
        game(), [this] { return showing("CheckpointPanel"); }, 12000));
    EXPECT_EQ(PlaytimeOverseer::instance()->currentLevel(), 6);
    EXPECT_EQ(storedRecord().maxWildsLevel, 6);
    EXPECT_GE(storedRecord().coins, beforeWilds.coins); // coin targets only add
    EXPECT_EQ(storedRecord().potions(), beforeWilds.potions());
    EXPECT_EQ(summary(storedBoard()), guildBoard);
    expectSaved("the first camp");
    const Record atCamp = storedRecord();
    dismissMessage(); // the first campfire explains itself
    step(60);
    expectScreen("campfire_en");
    // The first two campfires are free; setting up camp unlocks level 6 as a starting point.
    press("FreeButton");
    step(60);
    EXPECT_TRUE(LevelSelectPanel::IsLevelUnlocked(6));
    const Record camped = storedRecord();
    EXPECT_EQ(camped, atCamp) << "the first campfires cost nothing";
    expectSaved("camp set up");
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
    EXPECT_EQ(fell.potions(), beforeWilds.potions());
    EXPECT_EQ(summary(storedBoard()), guildBoard);
    expectSaved("continue offered");

    // No thanks: the game over screen with the level reached and the best.
    press("NoThanksButton");
    ASSERT_TRUE(waitFor("GameOverPanel"));
    step(120);
    expectScreen("game_over_en");
    EXPECT_EQ(storedRecord().coins, fell.coins);
    EXPECT_EQ(storedRecord().maxWildsLevel, 6);
    expectSaved("game over");

    // Play again: the same stage of the same camp, the enemy at full health.
    press("PlayButton");
    ASSERT_TRUE(waitFor("GameViewPanel", 900));
    EXPECT_EQ(PlaytimeOverseer::instance()->currentLevel(), 6);
    EXPECT_EQ(PlaytimeOverseer::instance()->hitsInCurrentLevel(), 0);
    EXPECT_TRUE(PlaytimeOverseer::instance()->currentQuest()->IsWildsQuest);
    EXPECT_EQ(storedRecord(), fell);
    EXPECT_EQ(summary(storedBoard()), guildBoard);
    expectSaved("replay");
}

TEST_F(GuildLoopTest, TheShopSellsARandomPotionForCoinsOnlyWhileTheyAreThere) {
    ASSERT_NO_FATAL_FAILURE(atTheBoard());

    // Short of the price: the popup over the board, which leads to the shop.
    press("BuyButton");
    ASSERT_TRUE(waitFor("NotEnoughCoinsPanel", 60));
    step(40);
    expectScreen("not_enough_coins_en");
    press("SpecialOfferCoinShop");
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

TEST_F(GuildLoopTest, FromTheThirdCampfireOnSettingUpCampCostsCoins) {
    ASSERT_NO_FATAL_FAILURE(atTheBoard());
    // Camps set up at levels 6 and 11: the run from 11 ends at the fourth campfire, level 16.
    LevelSelectPanel::UnlockLevel(6);
    LevelSelectPanel::UnlockLevel(11);
    press("WildsButton");
    ASSERT_TRUE(waitFor("LevelSelectPanel", 60));
    step(40);
    for (LevelSelectDisplay* row : engine::findObjectsOfType<LevelSelectDisplay>())
        if (row->myLevel() == 11)
            for (engine::Button* button : row->gameObject()->getComponentsInChildren<engine::Button>())
                tapOn(button->gameObject());
    ASSERT_TRUE(waitFor("GameViewPanel", 120));
    ASSERT_EQ(PlaytimeOverseer::instance()->currentLevel(), 11);
    ASSERT_TRUE(bot()->playUntil(
        game(), [this] { return showing("CheckpointPanel"); }, 20000));
    EXPECT_EQ(PlaytimeOverseer::instance()->currentLevel(), 16);
    step(60);
    ASSERT_NE(find("CoinsButton"), nullptr);
    EXPECT_NE(find("SkipButton"), nullptr);
    EXPECT_EQ(find("FreeButton"), nullptr) << "neither free nor a flint";
    EXPECT_EQ(find("UseFlintButton"), nullptr);
    expectScreen("campfire_coins_en");

    // Too few coins: the shop, and back at the campfire nothing was spent or unlocked.
    const Record poor = storedRecord();
    ASSERT_LT(poor.coins, 30);
    press("CoinsButton");
    ASSERT_TRUE(waitFor("ShopPanel", 90));
    step(60);
    press("CloseButton");
    ASSERT_TRUE(waitFor("CheckpointPanel", 90));
    step(60);
    EXPECT_EQ(storedRecord(), poor);
    EXPECT_FALSE(LevelSelectPanel::IsLevelUnlocked(16));

    // With the coins, one press pays the price once and lights the fire.
    PlaytimeOverseer::instance()->increaseCoins(100);
    const Record rich = storedRecord();
    press("CoinsButton");
    step(2);
    press("CoinsButton");
    step(60);
    EXPECT_EQ(storedRecord().coins, rich.coins - 30);
    EXPECT_TRUE(LevelSelectPanel::IsLevelUnlocked(16));
    expectSaved("camp bought");
    expectScreen("campfire_lit_en");

    press("QuestGuildButton");
    ASSERT_TRUE(waitFor("QuestPanel", 300));
    EXPECT_EQ(storedRecord().coins, rich.coins - 30);
}

// Campfires with the analytics written down, to read how each was set up, and the fire heard.
class CampfireTest : public GuildLoopTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = {"-sendAnalytics", "yes"};
        o.playSounds = true;
        return o;
    }
};

TEST_F(CampfireTest, ACampSetUpBeforeIsLitOnArrivalAndCostsNothingAgain) {
    ASSERT_NO_FATAL_FAILURE(atTheBoard());
    LevelSelectPanel::UnlockLevel(16);
    ASSERT_NO_FATAL_FAILURE(atTheCampfire(16));
    PlaytimeOverseer::instance()->increaseCoins(100);
    step();
    const Record before = storedRecord();
    // Lit at once: no price to pay, no way to pay it, straight to where to go next.
    EXPECT_TRUE(campIsLit());
    EXPECT_EQ(find("CoinsButton"), nullptr);
    EXPECT_EQ(find("SkipButton"), nullptr);
    EXPECT_EQ(find("AdButton"), nullptr);
    ASSERT_NE(find("ContinueButton"), nullptr);
    EXPECT_NE(find("QuestGuildButton"), nullptr);
    expectScreen("campfire_relit_en");
    EXPECT_EQ(storedRecord(), before);
    EXPECT_TRUE(campfireUnlocks().empty()) << "nothing was unlocked again";

    // On into the camp that follows, from the campfire's level.
    press("ContinueButton");
    ASSERT_TRUE(waitFor("GameViewPanel", 300));
    ASSERT_TRUE(bot()->playUntil(
        game(),
        [] {
            return PlaytimeOverseer::instance()->currentLevelIndexInQuest() == 0 && FightBot::livePuzzle();
        },
        600));
    EXPECT_EQ(PlaytimeOverseer::instance()->currentLevel(), 16);
    EXPECT_TRUE(PlaytimeOverseer::instance()->currentQuest()->IsWildsQuest);
    EXPECT_FALSE(campIsLit()) << "the fire is left behind";
    EXPECT_EQ(storedRecord().coins, before.coins);
}

// Either item that stands for the flint makes every paid camp free.
class FlintTest : public CampfireTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FlintTest, OwningTheFlintLightsAPaidCampForFree) {
    ASSERT_NO_FATAL_FAILURE(atTheBoard());
    EconomyController::instance()->unlockDurableItem(GetParam());
    // Campfire 3, the first that costs coins.
    ASSERT_NO_FATAL_FAILURE(atTheCampfire(11));
    ASSERT_NE(find("UseFlintButton"), nullptr);
    for (const char* other : {"CoinsButton", "SkipButton", "FreeButton", "AdButton"})
        EXPECT_EQ(find(other), nullptr) << other;
    if (std::string_view(GetParam()) == "snorvy_campfire_unlocker") expectScreen("campfire_flint_en");
    EXPECT_FALSE(LevelSelectPanel::IsLevelUnlocked(11));

    const Record before = storedRecord();
    const engine::Vector2 flint =
        RealScenes::screenCentreOf(find("UseFlintButton")->getComponent<engine::RectTransform>());
    tap(flint.x, flint.y);
    tap(flint.x, flint.y); // a second tap as the buttons leave does nothing more
    step(60);
    EXPECT_TRUE(LevelSelectPanel::IsLevelUnlocked(11));
    EXPECT_TRUE(campIsLit());
    EXPECT_EQ(storedRecord(), before) << "the flint is kept and nothing is paid";
    EXPECT_TRUE(EconomyController::instance()->durableItemIsUnlocked(GetParam()));
    EXPECT_EQ(campfireUnlocks(), std::vector<std::string>{"flint"});
    EXPECT_NE(find("ContinueButton"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Items, FlintTest,
                         ::testing::Values("snorvy_campfire_unlocker", "snorvy_value_pack"));

TEST_F(GuildLoopTest, ACoolingCardCountsDownInMinutesOrHoursAndOpensWhenItsTimeIsUp) {
    ASSERT_NO_FATAL_FAILURE(atTheBoard());
    QuestDisplay* card = nullptr;
    for (QuestDisplay* display : engine::findObjectsOfType<QuestDisplay>())
        if (display->MyQuestDefinition == QuestController::instance()->CurrentQuests[0]) card = display;
    ASSERT_NE(card, nullptr);
    QuestDefinition& quest = *card->MyQuestDefinition;
    const auto cooling = [&](float minutes) {
        quest.RegeneratedRealTimeMintues = QuestDefinition::nowRealMinutes();
        quest.RegenerationCooldown = minutes;
        card->UpdateDisplay(); // within the frame: no time passes before the text is made
        EXPECT_FALSE(card->ReadyItems->activeSelf());
        return card->RegeneratingText->text();
    };
    // Whole minutes, halves to the even one; an hour or more in hours and two-digit minutes.
    EXPECT_EQ(cooling(61), "New quest in 1h 01m");
    EXPECT_EQ(cooling(59.6f), "New quest in 1h 00m");
    EXPECT_EQ(cooling(125), "New quest in 2h 05m");
    EXPECT_EQ(cooling(7.5f), "New quest in 8 min");
    EXPECT_EQ(cooling(6.5f), "New quest in 6 min");
    EXPECT_EQ(cooling(1), "New quest in 1 min");

    // The card counts down on its own, and opens when its time is up.
    cooling(1.5f);
    step(60 * 31);
    EXPECT_EQ(card->RegeneratingText->text(), "New quest in 1 min");
    step(60 * 60);
    EXPECT_TRUE(card->ReadyItems->activeSelf());
    EXPECT_FALSE(card->RegeneratingItems->activeSelf());
    EXPECT_TRUE(find("BuyButton") != nullptr) << "ready to be bought";
}

TEST_F(GuildLoopTest, AQuestTargetInTheWildsReadiesTheQuestClosestToReadyOnceAndTheGameOverSaysSo) {
    ASSERT_NO_FATAL_FAILURE(atTheBoard());
    // Two quests cooling; every target a quest target while one cools.
    QuestController* guild = QuestController::instance();
    const float now = QuestDefinition::nowRealMinutes();
    for (auto [slot, minutes] : {std::pair{1, 30.0f}, std::pair{2, 10.0f}}) {
        guild->CurrentQuests[slot]->RegeneratedRealTimeMintues = now;
        guild->CurrentQuests[slot]->RegenerationCooldown = minutes;
    }
    guild->SaveState();
    EnvironmentController::addEnvironmentValueForKey("1", "chance for quest target in the wilds");
    for (const char* coins :
         {"chance for coin target in the wilds", "chance for mega coin target in the wilds"})
        EnvironmentController::addEnvironmentValueForKey("0", coins);

    // A camp from level 6, whose first enemy takes six strikes: one fight, one run of the paddle.
    PlaytimeOverseer* driver = PlaytimeOverseer::instance();
    driver->startNewSession(driver->generateWildsQuest(6), true);
    MenuController::switchMainGroup("GameView");
    MenuController::clearToMain();
    ASSERT_TRUE(bot()->playUntil(
        game(), [] { return FightBot::livePuzzle() && FightBot::livePuzzle()->started(); }, 600));
    Puzzle* puzzle = FightBot::livePuzzle();
    EXPECT_EQ(puzzle->currentTargetType(), TargetType::Quest);
    EXPECT_FALSE(GameOverPanel::showFoundQuest);

    // The first strike: the quest closest to ready is ready, the other still cools.
    ASSERT_TRUE(bot()->playUntil(
        game(), [] { return PlaytimeOverseer::instance()->hitsInCurrentLevel() == 1; }, 1200));
    EXPECT_TRUE(GameOverPanel::showFoundQuest);
    EXPECT_FALSE(guild->CurrentQuests[2]->IsCurrentlyInCooldown()) << "10 minutes left: readied";
    EXPECT_TRUE(guild->CurrentQuests[1]->IsCurrentlyInCooldown()) << "30 minutes left: still cooling";
    EXPECT_FALSE(storedBoard()[2]->IsCurrentlyInCooldown()) << "and saved";
    EXPECT_EQ(puzzle->currentChanceForQuestTarget(), 0.0f);
    // No other quest target for the rest of this fight (each new enemy starts the chances afresh).
    bool another = false;
    ASSERT_TRUE(bot()->playUntil(
        game(),
        [&] {
            another = another || puzzle->currentTargetType() == TargetType::Quest;
            return PlaytimeOverseer::instance()->hitsInCurrentLevel() == 3;
        },
        2400));
    EXPECT_FALSE(another);
    EXPECT_TRUE(guild->CurrentQuests[1]->IsCurrentlyInCooldown());

    // A miss: the game over screen says a quest was found, once.
    bot()->striking = false;
    ASSERT_TRUE(bot()->playUntil(
        game(), [this] { return showing("ContinuePanel") || showing("GameOverPanel"); }, 2000));
    if (showing("ContinuePanel")) {
        step(60);
        press("NoThanksButton");
    }
    ASSERT_TRUE(waitFor("GameOverPanel"));
    ASSERT_TRUE(waitFor("FullScreenMessage", 120));
    auto* message = engine::findObjectOfType<FullScreenMessage>();
    EXPECT_EQ(message->content->text(), LocalizationController::stringForKey("tutorial_found_quest"));
    EXPECT_FALSE(GameOverPanel::showFoundQuest) << "told once";
    step(40);
    tap(270, 480);
    step(40);
    EXPECT_FALSE(showing("FullScreenMessage"));
}

TEST_F(GuildLoopTest, TheBoardsOptionsButtonOpensTheOptionsAndTheirCloseComesBack) {
    ASSERT_NO_FATAL_FAILURE(atTheBoard());
    press("OptionsButton");
    ASSERT_TRUE(waitFor("OptionsMenu", 60));
    step(40);
    press("CloseButton");
    EXPECT_TRUE(waitFor("QuestPanel", 60));
}

// The board in a right-to-left language: names, hints and requirements in their cards.
class GuildInArabicTest : public GuildLoopTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.language = "Arabic";
        return o;
    }
};

TEST_F(GuildInArabicTest, TheBoardShowsItsCardsInArabic) {
    ASSERT_NO_FATAL_FAILURE(atTheBoard());
    expectScreen("quest_board_ar");
}
