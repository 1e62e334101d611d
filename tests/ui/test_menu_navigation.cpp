/*
 * Exercises menu navigation by group name and reads back where it led. The fixture registers four
 * one-panel groups, keeps the movers by group name and boots the menu; the tests then show, push,
 * call or go back through the controller or its buttons. Results are read from the helper's
 * current group, the context stored on a panel, and the return name or group stack the menu
 * remembers. Frames are stepped where a running move should end before the next call. The last
 * case builds a bare engine without the fixture, to see what happens when there is no controller.
 */
#include "PanelFixture.h"

#include "engine/core/Application.h"
#include "ui/bus/UiMessages.h"
#include "ui/menu/MenuButtons.h"
#include "ui/menu/PlatformVisibility.h"

#include <gtest/gtest.h>
#include <map>

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

// Screens "mainmenu", "Shop", "GameView" and "coinShop", each of its own panel, plus a "Bag"
// popup panel in no group.
class MenuTest : public PanelTest {
protected:
    // The groups have to be registered before boot(). The assignment inside the braces stores the
    // mover under its group name and passes the same pointer on, so screens["Shop"] is the panel
    // named "ShopPanel".
    void SetUp() override {
        PanelTest::SetUp();
        for (const char* name : {"mainmenu", "Shop", "GameView", "coinShop"})
            root.helper->addGroup(name, {screens[name] = panel(std::string(name) + "Panel")});
        bag = panel("Bag");
        boot();
    }
    // Gives the registered spelling, whatever spelling was asked for: after showUI("SHOP") it is
    // "Shop".
    std::string shown() const { return root.helper->currentGroupName(); }
    std::string contextOf(const std::string& group) const {
        const auto* s = std::any_cast<std::string>(&screens.at(group)->panelContext);
        return s ? *s : "<none>";
    }

    // Keys are case-sensitive here, unlike the menu's own lookup: screens["shop"] would insert a
    // null pointer.
    std::map<std::string, PanelMover*> screens;
    PanelMover* bag = nullptr;
};

TEST_F(MenuTest, GroupsAreFoundWithoutRegardToCase) {
    EXPECT_TRUE(MenuController::showUI("SHOP", std::string("sale")));
    EXPECT_EQ(shown(), "Shop");
    EXPECT_EQ(screens["Shop"]->panelState, PanelMoverState::movingOnscreen);
    EXPECT_EQ(contextOf("Shop"), "sale");
    EXPECT_EQ(MenuController::currentUI(), "Shop");
    // This looks up a panel name, not a group name. It is true although the panel is still on its
    // way in.
    EXPECT_TRUE(MenuController::panelIsShowing("shoppanel"));
    // The IDs come back in lower case and in the order of registration.
    EXPECT_EQ(MenuController::allUIGroupIDs(), (Strings{"mainmenu", "shop", "gameview", "coinshop"}));
}

TEST_F(MenuTest, UnknownGroupsAreReportedAndChangeNothing) {
    MenuController::showUI("Shop");
    EXPECT_FALSE(MenuController::showUI("Attic"));
    EXPECT_FALSE(MenuController::hideUI("Attic"));
    // One report from showUI and one from hideUI. The count is taken before goBackToUI runs, so
    // whatever that call logs cannot change it.
    EXPECT_EQ(logged(engine::LogType::Error,
                     "[MenuController] Cannot find group with name: Attic. Perhaps you have "
                     "not set this group up yet?"),
              2);
    EXPECT_FALSE(MenuController::goBackToUI("Attic"));
    EXPECT_EQ(shown(), "Shop");
}

TEST_F(MenuTest, ShowingTheCurrentGroupKeepsItsContext) {
    MenuController::showUI("Shop", std::string("first"));
    // Forty frames are about 0.67 s at 60 frames a second, enough for the default slide of 0.35 s
    // to finish.
    step(40);
    EXPECT_TRUE(MenuController::showUI("shop", std::string("second")));
    EXPECT_EQ(contextOf("Shop"), "first");
    // The message quotes the name as the caller wrote it, "shop", not as it was registered.
    EXPECT_EQ(logged(engine::LogType::Info, "[PanelHelper] SHOW UI GROUP ALREADY SHOWING: shop"), 1);
}

TEST_F(MenuTest, GoBackNameIsTheGroupThatWasShowing) {
    // Something has to be current first, otherwise Shop would have no group name to remember for
    // going back.
    MenuController::showUI("mainmenu");
    MenuController::showUI("Shop");
    EXPECT_EQ(screens["Shop"]->goBackToUI, "mainmenu");
    step(40);
    screens["Shop"]->goBack(std::string("back"));
    EXPECT_EQ(shown(), "mainmenu");
    EXPECT_EQ(contextOf("mainmenu"), "back");
    EXPECT_EQ(screens["mainmenu"]->goBackToUI, ""); // going back writes no go-back name
}

TEST_F(MenuTest, ShowPanelKeepsAStoredContextWhenGivenNoneAndLogsPerHelper) {
    engine::GameObject* other = uikit::stretched(root.canvas, "Popups");
    // The second helper holds no panels. It is there to show that the request goes to both
    // helpers.
    root.menu->panelHelpers.emplace_back(other->addComponent<PanelHelper>());
    bag->panelContext = std::string("stored");
    root.menu->showPanel("BAG");
    EXPECT_EQ(bag->panelState, PanelMoverState::movingOnscreen);
    // The journal keeps what the panel was sent on moving in, so this proves the stored context
    // was delivered and not replaced by an empty one.
    EXPECT_EQ(std::any_cast<std::string>(bag->getComponent<PanelJournal>()->lastContext), "stored");
    // One line for each of the two helpers, though Bag lies under the first.
    EXPECT_EQ(logged(engine::LogType::Info, "the panel: "), 2);
    step(40);
    root.menu->hidePanel("bag");
    EXPECT_EQ(bag->panelState, PanelMoverState::movingOffscreen);
}

TEST_F(MenuTest, CalledScreensReturnToTheirCallerOnce) {
    MenuController::showUI("Shop");
    // The arguments are the screen to open with its context, then the screen to return to with the
    // context it gets on return. So "buy" arrives now and "after" is held until
    // returnToCallingPanel().
    MenuController::callUIWithReturn("coinShop", std::string("buy"), "shop", std::string("after"));
    EXPECT_EQ(shown(), "coinShop");
    EXPECT_EQ(contextOf("coinShop"), "buy");
    EXPECT_TRUE(root.menu->hasCallingPanel());
    step(40);

    MenuController::returnToCallingPanel();
    EXPECT_EQ(shown(), "Shop");
    EXPECT_EQ(contextOf("Shop"), "after");
    // One return uses up the remembered caller, which is why the next call has nowhere to go but
    // the main group.
    EXPECT_FALSE(root.menu->hasCallingPanel());
    step(40);

    // Nothing remembered any more: back to the main group.
    MenuController::returnToCallingPanel();
    EXPECT_EQ(shown(), "mainmenu");
}

// A screen that, as it arrives, remembers where its own close button should lead.
class RemembersReturn : public engine::Component {
public:
    // Binds by message name, so the string has to match what a panel sends when it starts to move
    // in.
    RemembersReturn() { handle("panelWillMoveIn", &RemembersReturn::arrive); }
    void arrive() { MenuController::forceReturnUI("GameView"); }
};

// arrive() runs inside returnToCallingPanel(), while Shop is being shown. The old return therefore
// has to be cleared before the screen is shown; clearing it afterwards would wipe out "GameView".
TEST_F(MenuTest, AScreenThatSetsAReturnWhileItComesBackKeepsIt) {
    screens["Shop"]->gameObject()->addComponent<RemembersReturn>();
    MenuController::callUIWithReturn("coinShop", {}, "Shop");
    step(40);
    MenuController::returnToCallingPanel();
    EXPECT_EQ(shown(), "Shop");
    EXPECT_EQ(root.menu->callingPanelReturnUI, "GameView");
}

TEST_F(MenuTest, ClearToMainFollowsTheMainGroup) {
    MenuController::showUI("Shop");
    EXPECT_EQ(MenuController::switchMainGroup("GameView"), "GameView");
    EXPECT_EQ(MenuController::mainGroup(), "GameView");
    // Puts an entry on the stack so that clearToMain() has something to empty.
    root.menu->pushGroup("Shop");
    MenuController::clearToMain();
    EXPECT_EQ(shown(), "GameView");
    // An empty stack gives no value at all, not an empty name.
    EXPECT_EQ(root.menu->topOfGroupStack(), std::nullopt);
}

TEST_F(MenuTest, TheGroupStackIgnoresARepeatedTopAndPopsBackToMain) {
    root.menu->pushGroup("Shop", std::string("one"));
    step(40);
    // With the journal emptied, any panel message caused by the repeated push would show up.
    journal.clear();
    root.menu->pushGroup("SHOP", std::string("two"));
    EXPECT_TRUE(journal.empty());
    // The stack keeps the spelling that was pushed, while topOfGroupStack() answers in lower case.
    EXPECT_EQ(root.menu->menuGroupStack, Strings{"Shop"});
    EXPECT_EQ(root.menu->topOfGroupStack(), "shop");

    // Replaces the top entry instead of adding one, so the stack still has a single entry.
    root.menu->changeTopGroup("coinShop");
    EXPECT_EQ(root.menu->menuGroupStack, Strings{"coinShop"});
    EXPECT_EQ(shown(), "coinShop");
    root.menu->pushGroup("Shop", std::string("three"));
    // The stack goes from coinShop, Shop to coinShop, and the entry now on top is shown.
    root.menu->popGroup(std::string("four"));
    EXPECT_EQ(shown(), "coinShop");
    root.menu->popGroup(std::string("five"));
    EXPECT_EQ(shown(), "mainmenu");
    // Popping the last entry falls back to the main group, and the context "five" is not handed to
    // it.
    EXPECT_EQ(contextOf("mainmenu"), "<none>");
    root.menu->popGroup(); // empty: nothing
    EXPECT_EQ(shown(), "mainmenu");
}

TEST_F(MenuTest, NotEnoughCoinsCallsTheCoinShop) {
    MenuController::notEnoughCoins("Shop");
    EXPECT_EQ(shown(), "coinShop");
    // The name passed in is the screen to come back to, not the one to open.
    EXPECT_EQ(root.menu->callingPanelReturnUI, "Shop");
}

TEST_F(MenuTest, MenuButtonsNavigate) {
    auto* object = root.canvas;
    object->addComponent<MenuGoForward>()->showUIGroup("shop");
    EXPECT_EQ(shown(), "Shop");
    int closes = 0;
    NotificationServer::instance().addObserver(root.canvas, kCloseButtonWasPressed, [&] { ++closes; });
    object->addComponent<MenuCloseToMain>()->closeWasPressed();
    EXPECT_EQ(shown(), "mainmenu");
    EXPECT_EQ(closes, 1);
    object->addComponent<MenuGoSideways>()->showUIGroup("GameView");
    // GameView was opened while mainmenu was current, so going back leads there.
    object->addComponent<MenuGoBack>()->goBackWasPressed();
    EXPECT_EQ(shown(), "mainmenu");
    // Four button calls leave two sounds.
    EXPECT_EQ(sounds, (Strings{"UI_Button_Press_Close", "UI_Button_Press_Close"}));
}

TEST_F(MenuTest, ScaleFactorComparesTheReferenceHeightWithTheCanvas) {
    EXPECT_FLOAT_EQ(root.menu->verticalScaleFactor(), 1); // 1920 reference on a 1920 high canvas
    EXPECT_EQ(root.menu->rootCanvasRect(), uikit::rectOf(root.canvas));
}

TEST_F(MenuTest, PlatformListsSwitchObjectsOffBeforeTheirFirstFrame) {
    // Taken from the machine the test runs on; "IPhonePlayer" serves as a platform other than this
    // one.
    const std::string here = engine::Application::platform();
    struct Case {
        bool hide;
        std::vector<std::string> platforms;
        bool staysActive;
    };
    // The two components mirror each other: a listed platform switches the object off under hide
    // and leaves it on under show, and an unlisted one does the opposite.
    for (const Case& c : {Case{true, {here}, false}, Case{true, {"IPhonePlayer"}, true},
                          Case{false, {here}, true}, Case{false, {"IPhonePlayer"}, false}}) {
        engine::GameObject* o = engine::GameObject::create("Badge", root.canvas);
        // Switched off before the component is added, so that it does not wake until its platform
        // list is filled in.
        o->setActive(false);
        if (c.hide)
            o->addComponent<HideOnPlatform>()->PlatformsToHideOn = c.platforms;
        else
            o->addComponent<ShowOnPlatform>()->PlatformsToShowOn = c.platforms;
        o->setActive(true); // first activation wakes it
        EXPECT_EQ(o->activeSelf(), c.staysActive) << c.hide << " " << c.platforms[0];
    }
}

TEST(MenuControllerLookup, AMissingControllerIsReported) {
    engine::Engine engine;
    enginetest::LogRecorder log;
    // The level is static and outlives this test. It is raised so the report gets through and set
    // back to None at the end.
    TDebug::SetLogLevel(TDebug::LogLevel::All);
    EXPECT_EQ(MenuController::instance(), nullptr);
    EXPECT_FALSE(MenuController::showUI("anything"));
    EXPECT_TRUE(MenuController::allUIGroupIDs().empty());
    EXPECT_TRUE(log.contains(engine::LogType::Error,
                             "[MenuController] Could not locate a MenuController object. You "
                             "have to have exactly one MenuController in the scene."));
    TDebug::SetLogLevel(TDebug::LogLevel::None);
}

} // namespace
} // namespace uitest
