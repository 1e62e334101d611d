// Special offers: the row's weighted draw and its rules, and what each tile kind shows and does,
// over a scripted ad front.

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/script/CommandDispatch.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/ads/AdFront.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "progression/economy/EconomyController.h"
#include "progression/offers/AdOfferTiles.h"
#include "progression/offers/CoinOfferTiles.h"
#include "progression/offers/MenuOfferTiles.h"
#include "progression/offers/NotEnoughCoinsOffers.h"
#include "progression/offers/OfferHooks.h"
#include "progression/offers/SpecialOfferController.h"
#include "progression/screens/LevelSelectPanel.h"
#include "progression/screens/NotEnoughCoinsPanel.h"
#include "state/clock/TimeController.h"
#include "tests/state/StateFixture.h"
#include "ui/config/UiTuningKeys.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"

#include <map>

namespace {

// Puts a row of offer tiles on a game-over screen and checks which ones it draws and what pressing
// them does. The fixture builds a menu of bare panels and replaces the ad and tracking hooks with
// lambdas that write to events and videoRequests. A test adds tiles, calls showSpecials or a
// tile's own showOffer, and presses. It then plays the ad network's part by calling pendingReward
// or pendingFail, which hold the callbacks of the requested video.
class SpecialOffersTest : public statetest::StateTest {
protected:
    SpecialOffersTest() {
        bootController();
        // A static value: a tile name left by an earlier test could keep a tile of the same name
        // out of this test's first draw.
        SpecialOfferController::lastOfferShown.reset();
        overseer = engine::GameObject::create("PlaytimeOverseer")->addComponent<PlaytimeOverseer>();
        overseer->loadState();
        root = panelbuilder::makeMenuRoot();
        // The screens that the row, the tiles and the tests refer to by name. Each gets a group of
        // the same name, so showUI can be asked for it.
        for (const char* name :
             {"GameOverPanel", "ContinuePanel", "ShopPanel", "DailyRewardPanel", "PrizeMachinePanel",
              "QuestPanel", "LevelSelectPanel", "GameView", "NotEnoughCoinsPanel"}) {
            PanelMover* mover = panelbuilder::makePanel(root.helper->gameObject(), PanelLook{.name = name});
            root.helper->addGroup(name, {mover});
        }
        // Comes after the loop, so that it covers all the panels just added.
        root.menu->bootstrapAllPanels();
        row = engine::GameObject::create("Offers", root.menu->panelWithName("GameOverPanel")->gameObject());
        controller = row->addComponent<SpecialOfferController>();
        step(2);
        MenuController::showUI("GameOverPanel");
        step(40);

        // The hooks go in once the screen has settled, so nothing from the setup lands in events
        // or videoRequests.
        AdFront::Hooks& ads = AdFront::hooks();
        ads.isVideoAdAvailable = [this] { return videoAvailable; };
        // Keeps the callbacks instead of running them, so a test decides when the video ends and
        // whether it succeeded.
        ads.showVideoAdWithWait = [this](std::string_view placement, AdFront::FailAction onFail,
                                         AdFront::RewardAction completion) {
            videoRequests.emplace_back(placement);
            pendingFail = std::move(onFail);
            pendingReward = std::move(completion);
        };
        // Knows a single placement; any other name counts as undefined.
        ads.isDefinedPlacement = [](std::string_view p) { return p == "SpecialOfferFreeCoinsGameOver"; };
        ads.logEventAdOffered = [this](std::string_view p) { events.push_back("offered " + std::string(p)); };
        ads.logEventPostAdAction = [this](std::string_view p) { events.push_back("post " + std::string(p)); };
        OfferHooks& hooks = OfferHooks::current();
        hooks.logEventCurrencySpentCoins = [this](int amount, std::string_view item) {
            events.push_back("spent " + std::to_string(amount) + " " + std::string(item));
        };
        hooks.hasDailyRewardToCollect = [] { return true; };
        // Both the video continue and the paid one end in this message, so one counter serves for
        // both.
        NotificationServer::instance().addObserver(row, kSessionDidContinue, [this] { ++continues; });
    }
    // The hooks capture this fixture, so they have to go with it; a later call through them would
    // reach a destroyed object.
    ~SpecialOffersTest() override {
        AdFront::hooks() = AdFront::Hooks{};
        OfferHooks::current() = OfferHooks{};
        SpecialOfferController::lastOfferShown.reset();
    }

    // Creates a tile under the row and enters it in the controller's offers, so the order of calls
    // is the order in the row. The label is made only for tile types that have a text member,
    // which the requires test decides at compile time.
    template <class Tile> Tile* tile(const std::string& name) {
        engine::GameObject* object = engine::GameObject::create(name, row);
        auto* t = object->addComponent<Tile>();
        controller->offers.emplace_back(t);
        if constexpr (requires { t->text; }) {
            auto* label = engine::GameObject::create("Label", object)->addComponent<engine::Text>();
            t->text = label;
        }
        return t;
    }
    // Names of the tiles active at this moment, in row order. A handle that yields null is
    // skipped.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const auto& h : controller->offers)
            if (SpecialOffer* o = h.get(); o && o->gameObject()->activeSelf())
                names.push_back(o->offerName());
        return names;
    }
    static std::string label(const engine::Handle<engine::Text>& text) { return text.get()->text(); }
    // Counts 60 frames to a second: settle(3) steps 180 frames.
    void settle(float seconds = 1) { step(static_cast<int>(seconds * 60)); }

    PlaytimeOverseer* overseer = nullptr;
    MenuRoot root;
    engine::GameObject* row = nullptr;
    SpecialOfferController* controller = nullptr;
    bool videoAvailable = true;
    int continues = 0;
    std::vector<std::string> videoRequests;
    std::vector<std::string> events;
    // Both callbacks belong to the latest request; a new request overwrites them.
    AdFront::FailAction pendingFail;
    AdFront::RewardAction pendingReward;
};

TEST_F(SpecialOffersTest, AnAlwaysTileBeatsOftenOnesByItsWeight) {
    tile<SpecialOfferStub>("Always");
    tile<SpecialOfferAdCoins>("OftenA");
    tile<SpecialOfferAdCoins>("OftenB")->adPlacement = "SpecialOfferFreeCoinsGameOver";
    // With this rule on, the last winner would sit out the next draw and the shares would no
    // longer follow the weights.
    controller->dontShowSameOfferTwice = false;
    controller->dontShowMultipleOffersOfSameClass = false;
    std::map<std::string, int> wins;
    // For a share of 0.909 over 3000 draws the standard deviation is about 0.005. The tolerance of
    // 0.03 is more than five times that, so chance alone will hardly fail the test.
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        controller->showSpecials();
        // The row has one place unless a test raises maxOffers. The assertion also guards the
        // index on the next line.
        ASSERT_EQ(shown().size(), 1u);
        ++wins[shown()[0]];
    }
    // 10000 / (10000 + 500 x 2)
    EXPECT_NEAR(wins["Always"] / double(draws), 10000.0 / 11000.0, 0.03);
    // Each of these has 500 of 11000 parts, about 136 wins in 3000 draws, so no win at all would
    // mean that the tile never entered the draw.
    EXPECT_GT(wins["OftenA"], 0);
    EXPECT_GT(wins["OftenB"], 0);
}

TEST_F(SpecialOffersTest, WithNoMoreTilesThanPlacesAllShowWithoutADraw) {
    controller->maxOffers = 2;
    // An unlock costs 200 and the player has no coins, so the unlock tile cannot show. That leaves
    // two candidates for two places.
    EnvironmentController::addEnvironmentValueForKey("200", kCoinsRequiredForUnlockKey);
    tile<SpecialOfferStub>("First");
    tile<SpecialOfferGoToWilds>("Second");
    tile<SpecialOfferDoUnlock>("NeverShown");
    controller->showSpecials();
    EXPECT_EQ(shown(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(controller->currentlyShownOffers.size(), 2u);
    // When several tiles show at once, the last one in the row is remembered.
    EXPECT_EQ(SpecialOfferController::lastOfferShown, "Second");
}

TEST_F(SpecialOffersTest, TheTileShownLastSitsOutAndAFallbackNeverCountsAsShown) {
    tile<SpecialOfferStub>("Only");
    tile<SpecialOfferCoinsUntilUnlock>("Fallback");
    controller->showSpecials();
    EXPECT_EQ(shown(), std::vector<std::string>{"Only"});
    // Only was shown last and sits out, so the fallback fills the place. Because lastOfferShown
    // still names Only afterwards, the third draw gives the fallback again.
    controller->showSpecials();
    EXPECT_EQ(shown(), std::vector<std::string>{"Fallback"});
    EXPECT_EQ(SpecialOfferController::lastOfferShown, "Only") << "the fallback does not take its place";
    controller->showSpecials();
    EXPECT_EQ(shown(), std::vector<std::string>{"Fallback"});
}

TEST_F(SpecialOffersTest, TwoTilesOfOneKindNeverShowTogether) {
    controller->maxOffers = 2;
    tile<SpecialOfferStub>("StubA");
    tile<SpecialOfferStub>("StubB");
    tile<SpecialOfferGoToWilds>("Wilds");
    for (int i = 0; i < 20; ++i) {
        // Clears the memory, so that all three tiles are candidates in each of the 20 draws.
        SpecialOfferController::lastOfferShown.reset();
        controller->showSpecials();
        const auto names = shown();
        EXPECT_LE(names.size(), 2u);
        // Both stub tiles have names starting with Stub, so two such names together would mean two
        // tiles of one class.
        EXPECT_FALSE(names.size() == 2 && names[0].rfind("Stub", 0) == 0 && names[1].rfind("Stub", 0) == 0);
    }
}

TEST_F(SpecialOffersTest, ATileThatHidesItselfIsLeftOutOfTheRedrawThreeQuartersOfASecondLater) {
    auto* free = tile<SpecialOfferFreeStuff>("Free");
    tile<SpecialOfferGoToWilds>("Wilds");
    // Makes Wilds the tile that sits out, so the first draw has to give Free.
    SpecialOfferController::lastOfferShown = "Wilds";
    controller->showSpecials();
    ASSERT_EQ(shown(), std::vector<std::string>{"Free"});
    free->press();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(SpecialOfferController::lastOfferShown, "Free");
    // The redraw is due after 0.75 seconds, which is 45 frames at 60 per second. 44 frames fall
    // just short and 46 are just past it.
    step(44);
    EXPECT_TRUE(shown().empty());
    step(2);
    // Free is now the tile shown last and sits out in its turn.
    EXPECT_EQ(shown(), std::vector<std::string>{"Wilds"});
}

TEST_F(SpecialOffersTest, TheCoinsForAVideoTilePaysOncePerWatchedVideo) {
    EnvironmentController::addEnvironmentValueForKey("25", kCoinsForAdWatchKey);
    auto* coins = tile<SpecialOfferAdCoins>("AdCoins");
    coins->adPlacement = "SpecialOfferFreeCoinsGameOver";
    // Without a video the tile has nothing to give, so it must not enter the draw at all.
    videoAvailable = false;
    EXPECT_EQ(coins->canShowOffer(), SpecialOfferShowType::never);
    videoAvailable = true;
    controller->showSpecials();
    EXPECT_EQ(label(coins->text), "special_offer_watch_ad") << "no language loaded: the key itself";
    // The offer is reported when the tile appears, before any press.
    EXPECT_EQ(events, std::vector<std::string>{"offered SpecialOfferFreeCoinsGameOver"});
    const int before = overseer->coinCount();
    coins->press();
    coins->press();
    EXPECT_EQ(videoRequests.size(), 1u) << "one video per press";
    // The network's 75 differs from the configured 25, so the balance tells which of the two was
    // paid.
    pendingReward(75);
    EXPECT_EQ(overseer->coinCount(), before + 25) << "the configured coins, not the network's reward";
    EXPECT_EQ(events.back(), "post SpecialOfferFreeCoinsGameOver");
    EXPECT_TRUE(shown().empty());
}

TEST_F(SpecialOffersTest, AnUndefinedPlacementIsLoggedAndStillRequested) {
    auto* coins = tile<SpecialOfferAdCoins>("AdCoins");
    // One letter is missing, so isDefinedPlacement answers false. The name still goes to the ad
    // front unchanged.
    coins->adPlacement = "SpecialOfferFreeCoinsGameOvr";
    controller->showSpecials();
    EXPECT_TRUE(
        log.contains(engine::LogType::Error,
                     "[SpecialOfferAdCoins] AdCoins: the ad placement 'SpecialOfferFreeCoinsGameOvr'"));
    coins->press();
    EXPECT_EQ(videoRequests, std::vector<std::string>{"SpecialOfferFreeCoinsGameOvr"});
    pendingFail();
    EXPECT_TRUE(shown().empty()) << "a failed video hides the tile";
}

TEST_F(SpecialOffersTest, ContinuingForAVideoOrForCoins) {
    controller->maxOffers = 2;
    EnvironmentController::addEnvironmentValueForKey("50", "coins required for continue");
    auto* video = tile<SpecialOfferAdContinue>("AdContinue");
    auto* paid = tile<SpecialOfferCoinsContinue>("CoinsContinue");
    auto* button = paid->gameObject()->addComponent<engine::Button>();
    // The tile switches this button on or off by the player's balance each time it is shown.
    paid->offerButton = button;
    // 60 coins pay for one continue at 50 and leave 10, too few for another.
    overseer->increaseCoins(60);
    controller->showSpecials();
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_TRUE(button->interactable());

    video->press();
    // A failed video leads to ContinuePanel and leaves the tile ready for another press.
    pendingFail();
    EXPECT_EQ(MenuController::currentUI(), "ContinuePanel");
    video->press();
    EXPECT_EQ(videoRequests.size(), 2u) << "after a failed video the tile can be tried again";
    pendingReward(75);
    EXPECT_EQ(continues, 1);

    // The second press must neither charge nor continue again: the balance goes from 60 to 10 and
    // the counter from 1 to 2.
    paid->press();
    paid->press();
    EXPECT_EQ(overseer->coinCount(), 10) << "paid once";
    EXPECT_EQ(continues, 2);
    EXPECT_EQ(events.back(), "spent 50 continue");
    // Otherwise the tile remembered as last would sit out. If that were the paid one, its button
    // would not be refreshed.
    SpecialOfferController::lastOfferShown.reset();
    controller->showSpecials();
    EXPECT_FALSE(button->interactable()) << "10 coins do not pay for a continue";
}

TEST_F(SpecialOffersTest, TheCoinsStillMissingNeverReadNegative) {
    EnvironmentController::addEnvironmentValueForKey("200", kCoinsRequiredForUnlockKey);
    auto* until = tile<SpecialOfferCoinsUntilUnlock>("Until");
    // 150 of 200 leaves 50 missing. With 100 more the difference would be -50, so the text changes
    // to the ready line instead.
    overseer->increaseCoins(150);
    until->showOffer(true);
    EXPECT_EQ(label(until->text), "special_offer_coins_until_unlock");
    overseer->increaseCoins(100);
    until->showOffer(true);
    EXPECT_EQ(label(until->text), "special_offer_unlock_ready");
}

TEST_F(SpecialOffersTest, TheFreeStuffTileGrantsWhatItPromises) {
    auto* economy = engine::GameObject::create("Economy")->addComponent<EconomyController>();
    economy->bootstrap();
    // The economy has to be booted before this tab-separated command defines the item. Its st:1
    // sh:1 is the grant checked below: one strength and one shield.
    CommandDispatch::execute("defineConsumableItem\tsnorvy_free_stuff\t50\t2\t1\tst:1 sh:1\tx\t0");
    auto* free = tile<SpecialOfferFreeStuff>("FreeStuff");
    controller->showSpecials();
    free->press();
    EXPECT_EQ(videoRequests, std::vector<std::string>{"SpecialOfferFreeStuff"});
    pendingReward(75);
    // Gives the grant 180 frames to arrive before the counts are read.
    settle(3);
    EXPECT_EQ(overseer->specialStrengthCount(), 1);
    EXPECT_EQ(overseer->specialShieldCount(), 1);
    EXPECT_EQ(events.back(), "post SpecialOfferFreeStuff");
}

TEST_F(SpecialOffersTest, TilesThatOpenAScreenReturnToTheScreenThatShowedThem) {
    // Two different starting screens, so a fixed return screen could not pass both rounds.
    for (const char* screen : {"GameOverPanel", "QuestPanel"}) {
        SCOPED_TRACE(screen);
        MenuController::showUI(screen);
        settle();
        auto* daily = tile<SpecialOfferDailyReward>(std::string("Daily") + screen);
        daily->showOffer(true);
        daily->press();
        settle();
        EXPECT_EQ(MenuController::currentUI(), "DailyRewardPanel");
        EXPECT_EQ(root.menu->callingPanelReturnUI, std::optional<std::string>(screen));
    }
}

TEST_F(SpecialOffersTest, TheWildsTileStartsLevelOneUntilTwoCampsAreOpen) {
    auto* wilds = tile<SpecialOfferGoToWilds>("Wilds");
    wilds->showOffer(true);
    // With fewer than two camps open there is nothing to choose, so the press starts a wilds quest
    // at level 1 directly.
    wilds->press();
    settle();
    ASSERT_TRUE(overseer->currentQuest());
    EXPECT_TRUE(overseer->currentQuest()->IsWildsQuest);
    EXPECT_EQ(overseer->currentLevel(), 1);
    EXPECT_EQ(MenuController::mainGroup(), "GameView");

    // Level 11 opens the second camp, and from then on the same tile leads to the level choice.
    LevelSelectPanel::UnlockLevel(11);
    wilds->showOffer(true);
    wilds->press();
    settle();
    EXPECT_EQ(MenuController::currentUI(), "LevelSelectPanel");
}

TEST_F(SpecialOffersTest, ALinkTileNeverShowsAgainOnceOpened) {
    EnvironmentController::addEnvironmentValueForKey("10", "minutes of game time before tarvel upsell");
    EnvironmentController::addEnvironmentValueForKey("https://example.org/snorvy-racer", "snorvyracer link");
    std::vector<std::string> opened;
    OfferHooks::current().openURL = [&](std::string_view address) { opened.emplace_back(address); };
    OfferHooks::current().logEventTarvelGameClicked = [&](std::string_view game, std::string_view where) {
        events.push_back("clicked " + std::string(game) + " " + std::string(where));
    };
    auto* link = tile<SpecialOfferOpenURL>("Link");
    link->urlKey = "snorvyracer link";
    EXPECT_EQ(link->canShowOffer(), SpecialOfferShowType::never) << "too early in the game";
    auto* clock = engine::GameObject::create("Clock")->addComponent<TimeController>();
    // The clock counts seconds and the setting minutes: 11 * 60 = 660 seconds is 11 minutes, past
    // the 10 required.
    clock->totalElapsedGameTime = 11 * 60;
    EXPECT_EQ(link->canShowOffer(), SpecialOfferShowType::sometimes);
    link->showOffer(true);
    link->press();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/snorvy-racer"});
    // The game is reported by the first word of the link's key.
    EXPECT_EQ(events.back(), "clicked snorvyracer banner");
    EXPECT_EQ(link->canShowOffer(), SpecialOfferShowType::never);
    // The save key is "opened" joined directly to urlKey. Changing a tile's urlKey would therefore
    // bring it back for players who had already opened the link.
    EXPECT_TRUE(GameStateController::playerBoolForKey("openedsnorvyracer link", false)) << "kept in the save";
}

TEST_F(SpecialOffersTest, TheRateTileOffersCoinsOnlyWithoutAReviewPrompt) {
    auto* clock = engine::GameObject::create("Clock")->addComponent<TimeController>();
    clock->totalElapsedGameTime = 60 * 60;
    OfferHooks::current().rateMeCanShowRatePanel = [] { return true; };
    bool reviewPrompt = false;
    OfferHooks::current().canRequestAppStoreReview = [&] { return reviewPrompt; };
    auto* rate = tile<SpecialOfferRateUs>("Rate");
    EXPECT_EQ(rate->canShowOffer(), SpecialOfferShowType::sometimes);
    struct Case {
        const char* coins;
        bool prompt;
        const char* key;
    };
    // The text that promises coins needs an amount above zero and no platform review prompt. Each
    // of the other two cases breaks one of these conditions.
    for (const Case& c : {Case{"50", false, "special_offer_rate_us"}, Case{"50", true, "menu_review"},
                          Case{"0", false, "menu_review"}}) {
        EnvironmentController::addEnvironmentValueForKey(c.coins, kCoinsForRateUsKey);
        reviewPrompt = c.prompt;
        rate->showOffer(true);
        EXPECT_EQ(label(rate->text), c.key);
    }
}

TEST_F(SpecialOffersTest, TheFacebookTileNeedsFacebookLogin) {
    auto* facebook = tile<SpecialOfferFacebook>("Facebook");
    EXPECT_EQ(facebook->canShowOffer(), SpecialOfferShowType::never);
    // From here one condition changes at a time. Enabling login lifts the tile from never to
    // sometimes, and being logged in already lowers it to rarely without removing it.
    EnvironmentController::addEnvironmentValueForKey("true", kEnableFacebookLoginKey);
    EXPECT_EQ(facebook->canShowOffer(), SpecialOfferShowType::sometimes);
    OfferHooks::current().isFacebookLoggedIn = [] { return true; };
    EXPECT_EQ(facebook->canShowOffer(), SpecialOfferShowType::rarely);
}

} // namespace

namespace {

TEST_F(SpecialOffersTest, TheNotEnoughCoinsPopupHandsItsContextToItsTiles) {
    engine::GameObject* popup = root.menu->panelWithName("NotEnoughCoinsPanel")->gameObject();
    popup->addComponent<NotEnoughCoinsPanel>();
    popup->addComponent<NotEnoughCoinsOffers>();
    engine::GameObject* tiles = engine::GameObject::create("Tiles", popup);
    auto* shop = engine::GameObject::create("Shop", tiles)->addComponent<SpecialOfferCoinShop>();
    auto* coins = engine::GameObject::create("Coins", tiles)->addComponent<SpecialOfferAdCoins>();
    // Inactive before the popup opens, so the placement reaches this tile only if the popup looks
    // through inactive children as well.
    coins->gameObject()->setActive(false);
    MenuController* menu = root.menu;
    // ReturnUI ends up as the shop tile's returnToUI, and AdPlacement as the video tile's
    // adPlacement.
    menu->showPanel("NotEnoughCoinsPanel", std::map<std::string, std::string>{
                                               {"ReturnUI", "PrizeMachinePanel"},
                                               {"AdPlacement", "SpecialOfferFreeCoinsBuyPrizeMachine"}});
    settle();
    EXPECT_EQ(shop->returnToUI, "PrizeMachinePanel");
    EXPECT_EQ(coins->adPlacement, "SpecialOfferFreeCoinsBuyPrizeMachine") << "hidden tiles too";
}

} // namespace
