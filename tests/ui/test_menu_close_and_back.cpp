/*
 * Checks how the player leaves a menu screen, through the shared close button or the back key.
 * Showing a group lets its panel switch the button on and hand over a confirm key; a press then
 * asks first if there is a key, and goes to the caller's group or to "mainmenu". The back key
 * tries a panel's own back button, then an open confirmation or the showing close button, and on
 * some screens ends by asking to quit. Confirmations wait in asked until a test answers them, and
 * the number of lines the handler logs tells how far it got.
 */
#include "PanelFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "ui/close/BackButton.h"
#include "ui/close/CloseButton.h"

#include <gtest/gtest.h>
#include <map>

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

// The menu root with the groups "mainmenu", "Shop", "FitoutPanel", "QuestPanel" and "pleaseWait",
// the shared close button (its controller and the button under the helper's object) and the back
// key handler. Confirmations are recorded and left open until a test answers them.
class CloseAndBackTest : public PanelTest {
protected:
    // The base comes first because it supplies root. Groups, controls and handlers are all in
    // place before boot(), and the button is hidden afterwards so that tests start from a known
    // state.
    void SetUp() override {
        PanelTest::SetUp();
        engine::GameObject* panels = root.helper->gameObject();
        for (const char* name : {"mainmenu", "Shop", "FitoutPanel", "QuestPanel", "pleaseWait"})
            root.helper->addGroup(name, {screens[name] = panel(name)});
        // An empty confirm key means the Shop shows the close button but closes without a
        // question.
        shop()->gameObject()->addComponent<CloseButtonPanelControl>()->closeConfirmKey = "";
        engine::GameObject* holder = uikit::stretched(panels, "CloseButtonController");
        closeButton = holder->addComponent<CloseButton>();
        // Made under the canvas, not among the panels; showing it moves it there.
        button = uikit::button(root.canvas, "Close", {0, 0}, {100, 100})->gameObject();
        closeButton->closeButton = button;
        root.canvas->addComponent<BackButtonHandler>();
        // The first handler records a request. The second is for dismissing: it returns false when
        // nothing is open, so the back key can go on to its next choice, and otherwise answers no
        // and returns true.
        ConfirmationPrompt::setHandlers([this](const ConfirmationRequest& r) { asked.push_back(r); },
                                        [this] {
                                            if (asked.empty()) return false;
                                            answer(false);
                                            return true;
                                        });
        boot();
        CloseButton::show(false);
    }
    PanelMover* shop() { return screens["Shop"]; }
    std::string shown() const { return root.helper->currentGroupName(); }
    // At least one request must be open, as back() on an empty vector is undefined. The request is
    // copied and removed before its action runs, because the action may ask again and add to
    // asked. A request without an action for the answer is simply dropped.
    void answer(bool yes) {
        ConfirmationRequest r = asked.back();
        asked.pop_back();
        if (yes && r.yesAction) r.yesAction();
        if (!yes && r.noAction) r.noAction();
    }
    // Press and release each get a step, so the key is up again before the next call presses it.
    void pressBackKey() {
        engine::Input::queueKey(engine::KeyCode::Escape, true);
        step();
        engine::Input::queueKey(engine::KeyCode::Escape, false);
        step();
    }
    // Counts the handler's log lines since the log was last cleared, one call covering all key
    // presses in between.
    int backKeySteps() const { return logged(engine::LogType::Info, "[BackButtonHandler]"); }

    std::map<std::string, PanelMover*> screens;
    CloseButton* closeButton = nullptr;
    engine::GameObject* button = nullptr;
    std::vector<ConfirmationRequest> asked;
};

TEST_F(CloseAndBackTest, HidingForgetsBothKeys) {
    CloseButton::show(true, "ARE_YOU_SURE", "YOU_LOSE_IT");
    EXPECT_TRUE(CloseButton::isShowing());
    EXPECT_EQ(closeButton->confirmTextKey, "ARE_YOU_SURE");
    EXPECT_EQ(closeButton->warningTextKey, "YOU_LOSE_IT");
    // Keys passed along with a hide are ignored, not stored for the next show.
    CloseButton::show(false, "ARE_YOU_SURE", "YOU_LOSE_IT");
    EXPECT_FALSE(CloseButton::isShowing());
    EXPECT_EQ(closeButton->confirmTextKey, "");
    EXPECT_EQ(closeButton->warningTextKey, "");
    // Shown without keys, so the earlier ones must not come back and raise a question.
    CloseButton::show(true);
    closeButton->closeButtonWasPressed();
    EXPECT_TRUE(asked.empty());
}

TEST_F(CloseAndBackTest, PanelsSwitchTheButtonAndTheIncomingScreensKeyWins) {
    EXPECT_FALSE(CloseButton::isShowing()); // every panel was parked at boot
    // Both screens now control the button. The Shop leaves while the quest panel arrives, and the
    // leaving one must neither hide the button nor clear the new key.
    screens["QuestPanel"]->gameObject()->addComponent<CloseButtonPanelControl>()->closeConfirmKey =
        "QUIT_QUEST";
    MenuController::showUI("Shop");
    EXPECT_TRUE(CloseButton::isShowing());
    step(40);
    MenuController::showUI("QuestPanel");
    EXPECT_TRUE(CloseButton::isShowing());
    EXPECT_EQ(closeButton->confirmTextKey, "QUIT_QUEST");
    step(40);
    MenuController::showUI("mainmenu");
    EXPECT_FALSE(CloseButton::isShowing());
}

TEST_F(CloseAndBackTest, PressingClosesToTheCallerOrTheMainGroup) {
    MenuController::showUI("Shop");
    closeButton->closeButtonWasPressed();
    EXPECT_EQ(sounds, Strings{"UI_Button_Press_Close"});
    EXPECT_EQ(shown(), "mainmenu");

    // The third argument names the group to return to, so closing the Shop leads to "QuestPanel"
    // where the plain showUI() above led to "mainmenu".
    MenuController::callUIWithReturn("Shop", {}, "QuestPanel");
    closeButton->closeButtonWasPressed();
    EXPECT_EQ(shown(), "QuestPanel");
}

TEST_F(CloseAndBackTest, AConfirmKeyAsksFirstAndOnlyYesCloses) {
    MenuController::showUI("Shop");
    step(40);
    CloseButton::show(true, "ARE_YOU_SURE", "YOU_LOSE_IT");
    closeButton->closeButtonWasPressed();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].contentKey, "ARE_YOU_SURE");
    EXPECT_EQ(asked[0].warningKey, "YOU_LOSE_IT");
    EXPECT_EQ(shown(), "Shop");
    // After a no the screen and both keys stay, so the second press asks again.
    answer(false);
    EXPECT_EQ(shown(), "Shop");

    closeButton->closeButtonWasPressed();
    answer(true);
    EXPECT_EQ(shown(), "mainmenu");
}

TEST_F(CloseAndBackTest, WithoutAPopupAConfirmationCountsAsNo) {
    // With no handler nobody can answer, so the screen stays open and a warning names the key.
    ConfirmationPrompt::clearHandlers();
    MenuController::showUI("Shop");
    CloseButton::show(true, "ARE_YOU_SURE");
    closeButton->closeButtonWasPressed();
    EXPECT_EQ(shown(), "Shop");
    EXPECT_EQ(logged(engine::LogType::Warning, "ARE_YOU_SURE"), 1);
}

TEST_F(CloseAndBackTest, TheButtonIsDrawnJustBeneathThePleaseWaitPanel) {
    engine::GameObject* panels = root.helper->gameObject();
    CloseButton::show(true);
    ASSERT_EQ(button->parent(), panels);
    // Later siblings are drawn on top, so the place directly before "pleaseWait" puts the button
    // over the other panels and under that one.
    EXPECT_EQ(button->siblingIndex() + 1, screens["pleaseWait"]->gameObject()->siblingIndex());
    // Moving a sibling shifts the indices of those after it, so a repeated call must not push the
    // button one place off.
    CloseButton::shiftPositionInHierarchy(); // already in place: stays there
    EXPECT_EQ(button->siblingIndex() + 1, screens["pleaseWait"]->gameObject()->siblingIndex());

    // With no "pleaseWait" panel to sit beneath, the button goes last, on top of everything else.
    engine::destroyImmediate(screens["pleaseWait"]->gameObject());
    CloseButton::show(true);
    EXPECT_EQ(button->siblingIndex() + 1, static_cast<int>(panels->childCount()));
}

TEST_F(CloseAndBackTest, BackKeyPressesAPanelsOwnBackButtonFirst) {
    MenuController::showUI("Shop");
    step(40);
    engine::Button* own = uikit::button(shop()->gameObject(), "Dismiss", {0, 0}, {50, 50});
    own->gameObject()->addComponent<BackButtonPanelControl>();
    int clicks = 0;
    own->onClick().addListener([&] { ++clicks; });
    pressBackKey();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown(), "Shop"); // the close button was not pressed
    EXPECT_EQ(backKeySteps(), 1);

    // A button that cannot be clicked is passed over, so the same key press reaches the close
    // button; the Shop has no confirm key and closes at once.
    own->setInteractable(false);
    pressBackKey();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown(), "mainmenu"); // fell through to the showing close button
}

TEST_F(CloseAndBackTest, BackKeyAnswersAnOpenConfirmationNo) {
    MenuController::showUI("Shop");
    step(40);
    CloseButton::show(true, "ARE_YOU_SURE");
    closeButton->closeButtonWasPressed();
    // With the button hidden, the open confirmation is what is left to take the key.
    CloseButton::show(false); // the popup hides the button while it is up
    ASSERT_EQ(asked.size(), 1u);
    pressBackKey();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(shown(), "Shop");
    EXPECT_EQ(backKeySteps(), 3);
}

TEST_F(CloseAndBackTest, BackKeyOnTheTitleOrQuestScreenAsksToQuit) {
    struct Case {
        std::string showing;
        std::string returnName;
    };
    for (const Case& c : {Case{"FitoutPanel", "FitoutPanel"}, Case{"QuestPanel", "QuestPanel"}}) {
        MenuController::showUI(c.showing);
        step(40);
        // Cleared for each case so that the count of 1 below belongs to this screen alone.
        log.lines.clear();
        pressBackKey();
        ASSERT_EQ(asked.size(), 1u) << c.showing;
        EXPECT_EQ(asked[0].contentKey, "MENU_LABEL_QUIT_CONFIRM");
        answer(false);
        // Answering no shows the same screen again; as it never left, the menu only logs that it
        // is already up.
        EXPECT_EQ(logged(engine::LogType::Info, "SHOW UI GROUP ALREADY SHOWING: " + c.returnName), 1)
            << c.showing;
        EXPECT_FALSE(engine::Application::quitRequested());
    }
    // The quest screen is still showing after the loop, so the key asks once more and yes now
    // requests the quit.
    pressBackKey();
    answer(true);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(CloseAndBackTest, BackKeyWithOnlyPleaseWaitUpDoesNothingButLog) {
    MenuController::showUI("pleaseWait");
    step(40);
    pressBackKey();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(shown(), "pleaseWait");
    // Five lines against one for an own back button and three for a confirmation: the handler went
    // through its choices and found nothing to do.
    EXPECT_EQ(backKeySteps(), 5);
    EXPECT_EQ(
        logged(engine::LogType::Info, "[BackButtonHandler] Please wait may be showing... So we do nuzzink"),
        1);
}

} // namespace
} // namespace uitest
