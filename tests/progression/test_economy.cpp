/*
 * Checks that a reward string such as "c:10 i:1" turns into balances, unlocks and award panels.
 * The fixture builds a small menu with three panels, an award queue and an economy controller, and
 * the tests then drive them by stepping frames and tapping panels. Two paths are followed: the
 * grant, which is complete when awardFromCode returns, and the announcement, which takes frames
 * and a tap for each panel. Completions run after the last panel of their own grant has left.
 * Content lines and the stored list of durable items are covered as well.
 */
#include "engine/core/GameObject.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/script/CommandDispatch.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/awards/AwardPanels.h"
#include "progression/awards/AwardQueue.h"
#include "progression/bus/ProgressionMessages.h"
#include "progression/economy/AvatarGrantHook.h"
#include "progression/economy/EconomyController.h"
#include "state/containers/GameStateList.h"
#include "tests/state/StateFixture.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelMover.h"

#include <gtest/gtest.h>

namespace {

// Tests share this set-up and reach its parts through raw pointers. The components belong to game
// objects, so the fixture deletes none of them.
class EconomyTest : public statetest::StateTest {
protected:
    // Order matters here. The controller boots before any component exists, and the panels are
    // attached before bootstrapAllPanels so that the menu can find them. Two frames pass before
    // the economy is created. The observer is added after bootstrap, so durableUpdates counts only
    // what a test causes.
    EconomyTest() {
        bootController();
        overseer = engine::GameObject::create("Overseer")->addComponent<PlaytimeOverseer>();
        AvatarGrantHook::reset();
        MenuRoot root = panelbuilder::makeMenuRoot();
        menu = root.menu;
        coinsPanel = addPanel<AwardPanelCoins>(root, "AwardPanelCoins");
        potionPanel = addPanel<AwardPanelSpecialAbility>(root, "AwardPanelSpecialAbility");
        picturePanel = addPanel<AwardPanelGenericSVG>(root, "AwardPanelGenericSVG");
        menu->bootstrapAllPanels();
        queue = engine::GameObject::create("AwardQueue")->addComponent<AwardQueue>();
        step(2);
        economy = engine::GameObject::create("Economy")->addComponent<EconomyController>();
        economy->bootstrap();
        NotificationServer::instance().addObserver(economy, kDurableItemsDidUpdate,
                                                   Notification::SimpleAction([this] { ++durableUpdates; }));
    }
    // The hook is shared by the whole process. Resetting it here keeps lambdas that captured a
    // test's locals from reaching the next test.
    ~EconomyTest() override { AvatarGrantHook::reset(); }

    template <class T> T* addPanel(const MenuRoot& root, const std::string& name) {
        PanelMover* mover = panelbuilder::makePanel(root.helper->gameObject(), PanelLook{.name = name});
        return mover->gameObject()->addComponent<T>();
    }

    // Runs one tab-separated content line through the shared dispatcher, the same way a script
    // line would arrive.
    void define(const std::string& line) {
        Command command(line);
        CommandDispatch::shared().executeCommand(command);
    }

    bool showing(const char* name) { return MenuController::panelIsShowing(name); }

    // Lets the panel arrive, taps it and lets it leave.
    void tapAway(AwardPanelBase* panel) {
        step(40);
        panel->panelDidTap();
        step(40);
    }

    PlaytimeOverseer* overseer = nullptr;
    AwardQueue* queue = nullptr;
    MenuController* menu = nullptr;
    AwardPanelCoins* coinsPanel = nullptr;
    AwardPanelSpecialAbility* potionPanel = nullptr;
    AwardPanelGenericSVG* picturePanel = nullptr;
    EconomyController* economy = nullptr;
    // Number of durable item notifications seen since the fixture finished its set-up.
    int durableUpdates = 0;
};

TEST_F(EconomyTest, ScriptDefinesItemsUnderLowerCasedIdsAndALaterOneReplaces) {
    define("defineConsumableItem\tCoin_Pack\t7\t500\t2\tc:500\titem_coins\t0.99");
    // The same id in other casing and with another command. Every field must now come from this
    // line: 8 instead of 7, and the purchase type follows from the command name.
    define("defineDurableItem\tcoin_pack\t8\t1\t3\td:snorvy_no_ads\titem_noads\t1.99");
    EconomyItem* item = economy->economyItemWithID("COIN_PACK");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemIDint, 8);
    EXPECT_EQ(item->purchaseType, "non-consumable");
    EXPECT_EQ(item->rewardString, "d:snorvy_no_ads");
    EXPECT_EQ(item->editorPrice, "1.99");
    EXPECT_EQ(economy->economyItemWithID("unknown"), nullptr);
    // Redeeming an id that was never defined must return quietly and leave the balance at 0.
    economy->redeemCatalogueItem("unknown", "code");
    EXPECT_EQ(overseer->coinCount(), 0);
}

TEST_F(EconomyTest, EveryTokenIsGrantedAtOnceThenAnnouncedInTurn) {
    auto shared = std::make_shared<EconomyItem>();
    shared->rewardString = "c:10 i:1";
    bool done = false;
    // The check below is on the difference, so it does not depend on how many potions a new player
    // starts with.
    const int iceBefore = overseer->getSpecialAbilityBalance(SpecialAbilityType::Ice);
    shared->awardFromCode("test", [&] { done = true; });
    // Both are in the balances (and the store) before the first panel is even up.
    EXPECT_EQ(overseer->coinCount(), 10);
    EXPECT_EQ(overseer->getSpecialAbilityBalance(SpecialAbilityType::Ice), iceBefore + 1);
    step(40);
    EXPECT_TRUE(showing("AwardPanelCoins"));
    EXPECT_FALSE(showing("AwardPanelSpecialAbility"));
    coinsPanel->panelDidTap();
    // The second tap lands while the panel is already leaving. It must neither close the potion
    // panel that follows nor pay the coins again.
    coinsPanel->panelDidTap();
    step(40);
    EXPECT_TRUE(showing("AwardPanelSpecialAbility"));
    // One panel of this grant is still open, so the completion has to wait even though both
    // balances changed long ago.
    EXPECT_FALSE(done);
    tapAway(potionPanel);
    EXPECT_TRUE(done);
    EXPECT_EQ(overseer->coinCount(), 10);
}

TEST_F(EconomyTest, ASecondGrantOfTheSameItemIsAppendedNotLost) {
    auto item = std::make_shared<EconomyItem>();
    item->rewardString = "c:10 c:20";
    int done = 0;
    item->awardFromCode("test", [&] { ++done; });
    // Lets the first panel come up, so the second grant arrives while the queue is busy.
    step(40);
    item->awardFromCode("test", [&] { ++done; });
    EXPECT_EQ(overseer->coinCount(), 60);
    // Each grant adds 10 + 20 = 30 coins, giving 60, and two panels, giving 4. The panel on screen
    // still counts as waiting until it has been closed.
    EXPECT_EQ(queue->waitingCount(), 4u);
    for (int panel = 0; panel < 4; ++panel)
        tapAway(coinsPanel);
    // Each grant keeps its own completion. Two calls show that the second did not overwrite the
    // first.
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(queue->isShowing());
}

TEST_F(EconomyTest, PotionKindsFollowTheTokensFirstLetters) {
    struct Case {
        const char* reward;
        SpecialAbilityType kind;
    };
    // A lone "s" means Shield, so "st" has to be told apart by its second letter. For "l" and "i"
    // one letter is enough.
    for (const Case& c : {Case{"s:3", SpecialAbilityType::Shield}, Case{"sh:3", SpecialAbilityType::Shield},
                          Case{"st:3", SpecialAbilityType::Strength},
                          Case{"l:3", SpecialAbilityType::Lightning}, Case{"i:3", SpecialAbilityType::Ice}}) {
        // Read anew for each case, because "s:3" and "sh:3" both add to the Shield balance.
        const int before = overseer->getSpecialAbilityBalance(c.kind);
        auto item = std::make_shared<EconomyItem>();
        item->rewardString = c.reward;
        item->awardFromCode("test", nullptr);
        EXPECT_EQ(overseer->getSpecialAbilityBalance(c.kind), before + 3) << c.reward;
        // The panel must be gone before the next case, otherwise its award would queue behind this
        // one.
        tapAway(potionPanel);
    }
}

TEST_F(EconomyTest, SilentTokensPassStraightOnAndTheCompletionStillRuns) {
    auto item = std::make_shared<EconomyItem>();
    // Four tokens with a double space: a durable unlock, an unknown kind, a word without a colon
    // and five coins. Only the coins have a panel, so a single tap must finish the grant.
    item->rewardString = "d:snorvy_no_ads x:5 nocolon  c:5";
    bool done = false;
    item->awardFromCode("test", [&] { done = true; });
    EXPECT_TRUE(economy->durableItemIsUnlocked("SNORVY_NO_ADS"));
    EXPECT_EQ(overseer->coinCount(), 5);
    EXPECT_TRUE(log.contains(engine::LogType::Error, "[EconomyController] Unhandled award type: x:5"));
    tapAway(coinsPanel);
    EXPECT_TRUE(done);

    // With no reward string there is nothing to announce, and the completion runs inside the call
    // without a frame passing.
    auto empty = std::make_shared<EconomyItem>();
    bool emptyDone = false;
    empty->awardFromCode("test", [&] { emptyDone = true; });
    EXPECT_TRUE(emptyDone);
}

TEST_F(EconomyTest, HatsAndWeaponsGoThroughTheAvatarHook) {
    std::vector<std::string> granted;
    AvatarGrantHook hook;
    hook.unlockAvatarHat = [&](std::string_view id, int n) {
        granted.push_back("hat " + std::string(id) + std::to_string(n));
    };
    hook.unlockAvatarWeapon = [&](std::string_view id, int n) {
        granted.push_back("weapon " + std::string(id) + std::to_string(n));
    };
    AvatarGrantHook::install(hook);
    auto item = std::make_shared<EconomyItem>();
    // Neither token has an amount. The text after the colon is the part's id, and the hook
    // receives a count of 1, hence "cap1" and "sword1" below.
    item->rewardString = "h:cap w:sword";
    bool done = false;
    item->awardFromCode("test", [&] { done = true; });
    // Hats and weapons share the picture panel, so the same panel is tapped once for each part.
    tapAway(picturePanel);
    tapAway(picturePanel);
    EXPECT_TRUE(done);
    EXPECT_EQ(granted, (std::vector<std::string>{"hat cap1", "weapon sword1"}));
}

TEST_F(EconomyTest, DescriptionsFillPlaceholdersFromTheRewardString) {
    EconomyItem single;
    single.rewardString = "c:500";
    single.count = 500;
    EXPECT_EQ(single.formatLocalizedDescription("Get <1> coins"), "Get 500 coins");
    EconomyItem pair;
    pair.rewardString = "c:100 i:2";
    // A count of 7 that appears nowhere in the expected text shows that, with two tokens, <1> and
    // <2> are filled from the tokens' own amounts, 100 and 2.
    pair.count = 7;
    EXPECT_EQ(pair.formatLocalizedDescription("<1> coins and <2> potions"), "100 coins and 2 potions");
}

TEST_F(EconomyTest, DurableItemsAreSavedOnceAndReadBack) {
    economy->unlockDurableItem("Snorvy_No_Ads");
    EXPECT_EQ(durableUpdates, 1);
    // Ids are compared in lower case, so this is a repeat and must not notify again.
    economy->unlockDurableItem("snorvy_no_ads");
    EXPECT_EQ(durableUpdates, 1);
    EXPECT_TRUE(economy->durableItemIsUnlocked("SNORVY_NO_ADS"));
    GameStateList stored(EconomyController::durableItemsKey);
    // The record starts with the number of ids, followed by the ids in lower case.
    EXPECT_EQ(stored.items(), (std::vector<std::string>{"1", "snorvy_no_ads"}));

    // A count larger than the ids present reads only those that are there.
    GameStateList damaged(EconomyController::durableItemsKey);
    damaged.reset();
    damaged.pushState(5);
    damaged.pushState("snorvy_value_pack");
    damaged.save();
    // A second bootstrap reads the record again and replaces the list in memory, so the id
    // unlocked earlier is gone from it.
    economy->bootstrap();
    EXPECT_EQ(economy->durableItems, (std::vector<std::string>{"snorvy_value_pack"}));
}

} // namespace
