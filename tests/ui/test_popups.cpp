// The stock popups as the scene builds them: the yes/no confirmation, the full-screen message and
// error, and the please-wait overlay, over a menu root with the shared close button.

#include "PanelFixture.h"

#include "engine/core/ui/Text.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/remotelog/TWebDebug.h"
#include "ui/close/CloseButton.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/popups/AreYouSurePopup.h"
#include "ui/popups/FullScreenErrorPanel.h"
#include "ui/popups/FullScreenMessage.h"
#include "ui/popups/PleaseWaitPanel.h"
#include "ui/popups/StockPopupsBuilder.h"
#include "ui/text/LocalizedUIDynamicText.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

// A stand-in for the timeline player: the test says when the intro has finished.
class FakeIntro : public engine::Component {
public:
    // The calls are only logged by name, so a test can compare the order in which a popup drives
    // its intro.
    void stop() { calls.push_back("stop"); }
    void moveToFront() { calls.push_back("moveToFront"); }
    // Keeps the callback instead of running it, so the intro counts as still playing until the
    // test calls finish().
    void goForward(std::function<void()> done) {
        calls.push_back("goForward");
        pending = std::move(done);
    }
    // The callback is dropped, so nothing that waits for the reverse animation to end would ever
    // run here. The message's completion therefore has to come from the panel reaching offscreen.
    void goReverse(std::function<void()>) { calls.push_back("goReverse"); }
    void finish() {
        // The callback is taken out and the member cleared before the call, so a callback that
        // starts the intro again can store a new one without losing it. The explicit null is
        // needed because a moved-from std::function has no specified content. A second finish()
        // without a new goForward does nothing.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done();
    }
    Strings calls;
    std::function<void()> pending;
};

class PopupsTest : public PanelTest {
protected:
    // The base fixture goes first because the rest uses its root and journal. The static settings
    // are reset next, since they outlive a single test.
    void SetUp() override {
        PanelTest::SetUp();
        EnvironmentController::reset();
        TWebDebug::reset();
        LocalizationController::forgetUnfoundKeys();
        // The source gives an empty list for whatever name it is asked for, so the texts the tests
        // expect come from the JSON below.
        LocalizationController::setLinesSource([](std::string_view) { return std::vector<std::string>{}; });
        localisation = engine::GameObject::create("Localization")->addComponent<LocalizationController>();
        localisation->supportedLanguages = {Language::English};
        // All keys are lower case here, while some tests ask in upper case to show that lookup
        // ignores case. The <1> and <2> in quit_q are the places that the full form of the
        // question fills in.
        localisation->englishJSON = TextResource::fromText("English", R"({
            "popup_yes": "Yes", "popup_no": "No", "popup_please_wait": "Please wait",
            "quit_q": "Quit <1> of <2>?", "lose_it": "You lose it", "sure": "Sure", "never": "Never",
            "saved": "Saved!", "game_center_error": "No Game Center"})");
        localisation->setLanguage(Language::English);

        root.helper->addGroup("mainmenu", {panel("mainmenu")});
        popups = stockpopups::build(root);
        // Each popup panel gets a journal before boot, so its movement messages are recorded as
        // "Name.message", for example "AreYouSure.panelAlreadyIn".
        for (PanelMover* p : {areYouSurePanel(), messagePanel(), errorPanel(), popups.pleaseWait})
            p->gameObject()->addComponent<PanelJournal>(&journal);
        engine::GameObject* holder = uikit::stretched(root.canvas, "CloseButtonController");
        closeButton = holder->addComponent<CloseButton>();
        closeButton->closeButton = uikit::button(root.canvas, "Close", {0, 0}, {100, 100})->gameObject();
        boot();
        // Every test begins with the close button hidden, so one that expects it to come back must
        // show it first.
        CloseButton::show(false);
        step();
    }
    // Undoes the static settings before the base fixture is torn down, so the next test does not
    // inherit the lines source or any cached state.
    void TearDown() override {
        LocalizationController::setLinesSource(nullptr);
        LocalizationController::forgetUnfoundKeys();
        TWebDebug::reset();
        EnvironmentController::reset();
        PanelTest::TearDown();
    }
    // The panel is looked up through the popup on each call, so this must not be used once a test
    // has destroyed the popup.
    PanelMover* areYouSurePanel() const { return popups.areYouSure->getComponent<PanelMover>(); }
    PanelMover* messagePanel() const { return popups.message->getComponent<PanelMover>(); }
    PanelMover* errorPanel() const { return popups.error->getComponent<PanelMover>(); }
    // Steps frames until the panel reaches the state. A result of zero or less from stepUntil
    // counts as never having got there, which the callers turn into a test failure.
    bool settled(PanelMover* p, PanelMoverState state) {
        return stepUntil([&] { return p->panelState == state; }) > 0;
    }
    std::string question() const { return popups.areYouSure->content->getComponent<engine::Text>()->text(); }
    std::string yesLabel() const { return popups.areYouSure->yesButtonText->text(); }
    std::string noLabel() const { return popups.areYouSure->noButtonText->text(); }
    bool warningShown() const { return popups.areYouSure->warningArea->activeSelf(); }
    // Searches below the panel and returns the first button with exactly this name, or null. The
    // callers use the result directly, so the names they pass must match those the builder gives.
    engine::Button* buttonNamed(const char* name) const {
        for (auto* b : areYouSurePanel()->getComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->name() == name) return b;
        return nullptr;
    }

    LocalizationController* localisation = nullptr;
    StockPopups popups;
    CloseButton* closeButton = nullptr;
};

TEST_F(PopupsTest, TheShortFormAsksWithTheDefaultLabelsAndOnlyTheKeysItWasGiven) {
    int yes = 0;
    AreYouSurePopup::showAreYouSure(
        "quit_q", [&] { ++yes; }, nullptr);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
    // assertion below can report it.
    const auto* context = std::any_cast<PopupContext>(&areYouSurePanel()->panelContext);
    ASSERT_NE(context, nullptr);
    std::set<std::string> keys;
    for (const auto& [key, value] : *context)
        keys.insert(key);
    // The "no" entry is present although its callback was null. No warning or label key is added,
    // and the popup falls back to its default labels and hides the warning.
    EXPECT_EQ(keys, (std::set<std::string>{"contentkey", "yes", "no"}));
    ASSERT_TRUE(settled(areYouSurePanel(), PanelMoverState::onscreen));
    // The short form passes no values, so both markers become empty text, which leaves two spaces
    // after "Quit".
    EXPECT_EQ(question(), "Quit  of ?");
    EXPECT_EQ(yesLabel(), "Yes");
    EXPECT_EQ(noLabel(), "No");
    EXPECT_FALSE(warningShown());

    // The action runs inside the click, and the panel has already begun to leave when invoke
    // returns.
    buttonNamed("YesButton")->onClick().invoke();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(areYouSurePanel()->panelState, PanelMoverState::movingOffscreen);
}

TEST_F(PopupsTest, TheFullFormFillsTheQuestionTheWarningAndTheLabels) {
    struct Case {
        std::optional<std::string> warningKey;
        bool shown;
    };
    // A missing warning key and an empty one must behave alike: both hide the warning area, and
    // only a real key shows it.
    for (const Case& c : {Case{std::nullopt, false}, Case{"", false}, Case{"lose_it", true}}) {
        // "level 3" replaces <1> and "10" replaces <2>, giving "Quit level 3 of 10?". The last two
        // texts are the keys for the yes and no labels.
        AreYouSurePopup::showAreYouSure("QUIT_Q", "level 3", "10", std::nullopt, c.warningKey, "sure",
                                        "never", nullptr, nullptr);
        ASSERT_TRUE(settled(areYouSurePanel(), PanelMoverState::onscreen));
        EXPECT_EQ(question(), "Quit level 3 of 10?");
        EXPECT_EQ(warningShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(popups.areYouSure->warningText->text(), "You lose it");
        }
        EXPECT_EQ(yesLabel(), "Sure");
        EXPECT_EQ(noLabel(), "Never");
        // Both callbacks are null, so this also shows that an answer without an action still
        // dismisses the popup. The panel has to be offscreen before the next round, because a
        // question asked while it is up is not taken.
        popups.areYouSure->noButtonWasPressed();
        ASSERT_TRUE(settled(areYouSurePanel(), PanelMoverState::offscreen));
    }
}

TEST_F(PopupsTest, TheCloseButtonHidesWhileAskingAndComesBackWithItsKeysEitherWay) {
    for (bool yes : {true, false}) {
        CloseButton::show(true, "quit_q", "lose_it");
        int answered = 0;
        // Each callback adds one only if it belongs to the button this round presses. A total of 1
        // means the right callback ran exactly once; the wrong one would add zero.
        AreYouSurePopup::showAreYouSure(
            "quit_q", [&] { answered += yes; }, [&] { answered += !yes; });
        EXPECT_FALSE(CloseButton::isShowing());
        ASSERT_TRUE(settled(areYouSurePanel(), PanelMoverState::onscreen));
        yes ? popups.areYouSure->yesButtonWasPressed() : popups.areYouSure->noButtonWasPressed();
        EXPECT_EQ(answered, 1);
        // The button is back as soon as the answer is given, while the panel is still sliding out.
        EXPECT_TRUE(CloseButton::isShowing());
        // The screen still asks before it closes.
        EXPECT_EQ(closeButton->confirmTextKey, "quit_q");
        EXPECT_EQ(closeButton->warningTextKey, "lose_it");
        ASSERT_TRUE(settled(areYouSurePanel(), PanelMoverState::offscreen));
    }
    // The popup restores what it found, so with the button hidden beforehand an answer must not
    // bring it up.
    CloseButton::show(false);
    AreYouSurePopup::showAreYouSure("quit_q", nullptr, nullptr);
    popups.areYouSure->yesButtonWasPressed();
    EXPECT_FALSE(CloseButton::isShowing()) << "not shown when it was not showing";
}

TEST_F(PopupsTest, OneQuestionGetsOneAnswerAndAnActionMayAskTheNextAtOnce) {
    Strings answers;
    // The first answer's action asks the second question from inside the click, so the popup must
    // have let go of the first question's callbacks before running it.
    AreYouSurePopup::showAreYouSure(
        "quit_q",
        [&] {
            answers.push_back("first yes");
            AreYouSurePopup::showAreYouSure(
                "lose_it", [&] { answers.push_back("second yes"); }, nullptr);
        },
        [&] { answers.push_back("first no"); });
    ASSERT_TRUE(settled(areYouSurePanel(), PanelMoverState::onscreen));
    buttonNamed("YesButton")->onClick().invoke();
    // The panel was on its way out for the first answer and is turned round without reaching
    // offscreen.
    EXPECT_EQ(areYouSurePanel()->panelState, PanelMoverState::movingOnscreen)
        << "back in with the new question";
    EXPECT_EQ(question(), "You lose it");
    ASSERT_TRUE(settled(areYouSurePanel(), PanelMoverState::onscreen));
    buttonNamed("YesButton")->onClick().invoke();
    buttonNamed("YesButton")->onClick().invoke(); // a second tap while it slides out
    buttonNamed("NoButton")->onClick().invoke();
    // The extra yes and the late no add nothing, so a question's callbacks are spent by its first
    // answer.
    EXPECT_EQ(answers, (Strings{"first yes", "second yes"}));
}

TEST_F(PopupsTest, ASecondQuestionWhileOneIsUpLeavesTheFirstInPlace) {
    int first = 0, second = 0;
    AreYouSurePopup::showAreYouSure(
        "quit_q", [&] { ++first; }, nullptr);
    ASSERT_TRUE(settled(areYouSurePanel(), PanelMoverState::onscreen));
    // Cleared so that the journal holds only what the second request causes.
    journal.clear();
    AreYouSurePopup::showAreYouSure(
        "lose_it", [&] { ++second; }, nullptr);
    // A panel that is already in is told just that. It gets no new move-in message, so the text
    // and callbacks of the first question stay.
    EXPECT_EQ(journal, (Strings{"AreYouSure.panelAlreadyIn"}));
    EXPECT_EQ(question(), "Quit  of ?");
    popups.areYouSure->yesButtonWasPressed();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    ASSERT_TRUE(settled(areYouSurePanel(), PanelMoverState::offscreen));
    EXPECT_FALSE(areYouSurePanel()->panelContext.has_value()) << "the undelivered question is dropped";
}

TEST_F(PopupsTest, TheCloseButtonAndTheBackKeyAskThroughThePopup) {
    EXPECT_FALSE(ConfirmationPrompt::answerOpenWithNo()) << "nothing is open";
    int yes = 0, no = 0;
    // The fields are the question key, the warning key, the yes action and the no action, in that
    // order.
    ConfirmationPrompt::show({"quit_q", "lose_it", [&] { ++yes; }, [&] { ++no; }});
    ASSERT_TRUE(settled(areYouSurePanel(), PanelMoverState::onscreen));
    EXPECT_TRUE(warningShown());
    // The return value tells whether an open question took the answer, so a back key handler can
    // go on to something else on false.
    EXPECT_TRUE(ConfirmationPrompt::answerOpenWithNo());
    EXPECT_EQ(no, 1);
    // The panel is still sliding out here, so it is the given answer, not the panel's position,
    // that makes the prompt count as closed.
    EXPECT_FALSE(ConfirmationPrompt::answerOpenWithNo()) << "answered already";
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
}

TEST_F(PopupsTest, WithoutThePopupAConfirmationIsAnsweredNo) {
    // From here on nobody can ask the question. The prompt must still answer, or its caller would
    // wait for ever, and no is the answer that changes nothing.
    engine::destroyImmediate(popups.areYouSure->gameObject());
    int no = 0;
    ConfirmationPrompt::show({"quit_q", "", [] { FAIL() << "asked nobody, answered yes"; }, [&] { ++no; }});
    EXPECT_EQ(no, 1);
}

TEST_F(PopupsTest, TheMessageIgnoresTapsUntilItsIntroHasPlayedAndCompletesOnceItHasLeft) {
    auto* intro = messagePanel()->gameObject()->addComponent<FakeIntro>();
    // Wraps the fake so that the message drives it like a real intro. It has to be set before the
    // message is shown, since showing already calls stop and moveToFront.
    popups.message->moveInAnimation = IntroAnimation::of(intro);
    CloseButton::show(true, "quit_q");
    int done = 0;
    FullScreenMessage::showMessage("SAVED", [&] { ++done; });
    EXPECT_FALSE(CloseButton::isShowing());
    EXPECT_EQ(popups.message->content->text(), "Saved!");
    // The intro is rewound and brought forward at the request, but it is not started until the
    // panel has arrived.
    EXPECT_EQ(intro->calls, (Strings{"stop", "moveToFront"}));
    popups.message->panelDidTap(); // still arriving
    ASSERT_TRUE(settled(messagePanel(), PanelMoverState::onscreen));
    EXPECT_EQ(intro->calls.back(), "goForward");
    messagePanel()->getComponent<engine::Button>()->onClick().invoke(); // intro still playing
    // Three frames give a wrongly accepted tap time to start moving the panel.
    step(3);
    EXPECT_EQ(messagePanel()->panelState, PanelMoverState::onscreen);

    // Runs the callback that goForward stored, after which taps are accepted.
    intro->finish();
    messagePanel()->getComponent<engine::Button>()->onClick().invoke();
    // A second tap in the same frame must not complete the message again; the count is checked
    // once the panel has left.
    popups.message->panelDidTap();
    EXPECT_EQ(messagePanel()->panelState, PanelMoverState::movingOffscreen);
    EXPECT_EQ(intro->calls.back(), "goReverse");
    EXPECT_EQ(done, 0) << "not before it has left";
    ASSERT_TRUE(settled(messagePanel(), PanelMoverState::offscreen));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(CloseButton::isShowing());
    EXPECT_EQ(closeButton->confirmTextKey, "quit_q");

    // Brings the panel back without a new message, so there is no new completion to run. The intro
    // plays again and has to be finished again before a tap counts.
    messagePanel()->movePanelIn();
    ASSERT_TRUE(settled(messagePanel(), PanelMoverState::onscreen));
    intro->finish();
    popups.message->panelDidTap();
    ASSERT_TRUE(settled(messagePanel(), PanelMoverState::offscreen));
    EXPECT_EQ(done, 1) << "a message completes once";
}

TEST_F(PopupsTest, AMessageWithoutAnIntroCanBeTappedAwayOnceItHasArrived) {
    int done = 0;
    FullScreenMessage::showMessage("saved", [&] { ++done; });
    // With no intro set, arrival alone is enough to make the message accept a tap.
    ASSERT_TRUE(settled(messagePanel(), PanelMoverState::onscreen));
    popups.message->panelDidTap();
    ASSERT_TRUE(settled(messagePanel(), PanelMoverState::offscreen));
    EXPECT_EQ(done, 1);
}

TEST_F(PopupsTest, TwoQuickTapsOnTheErrorCompleteItOnce) {
    int done = 0;
    FullScreenErrorPanel::showGameCenterError([&] { ++done; });
    EXPECT_EQ(popups.error->errorText->text(), "No Game Center");
    ASSERT_TRUE(settled(errorPanel(), PanelMoverState::onscreen));
    // Shown only after the error is up, so the check further down proves that dismissing the error
    // does not hide it.
    CloseButton::show(true);
    errorPanel()->getComponent<engine::Button>()->onClick().invoke();
    // Unlike the full-screen message, which waits until it has left, the error runs its action on
    // the tap itself.
    EXPECT_EQ(done, 1) << "at once, while it starts to leave";
    errorPanel()->getComponent<engine::Button>()->onClick().invoke();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(CloseButton::isShowing()) << "the error leaves the close button alone";
    ASSERT_TRUE(settled(errorPanel(), PanelMoverState::offscreen));
}

TEST_F(PopupsTest, ContextValuesThatAreNotTextsCountAsNoKey) {
    // A number stands where a key is expected and a text where a callback is expected. Both must
    // be treated as absent, not thrown on.
    PopupContext context{{"errorlockey", 7}, {"action", std::string("not a callback")}};
    MenuController::instance()->showPanel("FullScreenError", std::any(context));
    EXPECT_EQ(popups.error->errorText->text(), "NULL KEY");
    ASSERT_TRUE(settled(errorPanel(), PanelMoverState::onscreen));
    // The unusable action is skipped, and the tap still sends the panel away.
    popups.error->panelDidTap();
    ASSERT_TRUE(settled(errorPanel(), PanelMoverState::offscreen));

    // Only the question is affected by the bad value; the labels keep their defaults.
    MenuController::instance()->showPanel("AreYouSure", std::any(PopupContext{{"contentkey", 3.5}}));
    EXPECT_EQ(question(), "NULL KEY");
    EXPECT_EQ(yesLabel(), "Yes");
    // Here the whole context has the wrong type, so not even the lookup of a key is possible.
    MenuController::instance()->showPanel("FullScreenMessage", std::any(std::string("not a dictionary")));
    EXPECT_EQ(popups.message->content->text(), "NULL KEY");
}

TEST_F(PopupsTest, PleaseWaitTwiceLeavesOneOverlayUp) {
    PleaseWaitPanel::show();
    ASSERT_TRUE(settled(popups.pleaseWait, PanelMoverState::onscreen));
    // Asking again while the overlay is up only produces panelAlreadyIn, with no second move.
    PleaseWaitPanel::show();
    EXPECT_EQ(
        only(journal, "PleaseWait."),
        (Strings{"PleaseWait.panelWillMoveIn", "PleaseWait.panelDidMoveIn", "PleaseWait.panelAlreadyIn"}));
    EXPECT_TRUE(MenuController::panelIsShowing("PleaseWait"));
    EXPECT_EQ(popups.pleaseWait->gameObject()->findChild("Caption")->getComponent<engine::Text>()->text(),
              "Please wait");
    // One hide is enough after two shows, because the requests are not counted.
    PleaseWaitPanel::hide();
    ASSERT_TRUE(settled(popups.pleaseWait, PanelMoverState::offscreen));
    EXPECT_FALSE(popups.pleaseWait->gameObject()->activeSelf());
}

// The popups' own keys are not written where the shipped-text scan finds them.
TEST(StockPopupTexts, EveryKeyThePopupsShowIsInEveryShippedLanguage) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(SNORVY_SOURCE_DIR) / "data" / "localisation";
    // A missing file reads as empty text, which the JSON parser rejects with an exception, so the
    // test fails instead of passing over that language.
    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    };
    const nlohmann::json list = read(folder / "languages.json");
    for (const auto& [language, file] : list.at("files").items()) {
        std::set<std::string> keys;
        // Kept in a named variable because items() refers to the object it walks and would dangle
        // on a temporary.
        const nlohmann::json texts = read(folder / file.get<std::string>());
        for (const auto& [key, value] : texts.items()) {
            std::string lower = key;
            // Keys are compared in lower case, as lookup ignores case. The cast to unsigned char
            // is needed because tolower is undefined for negative char values.
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            keys.insert(lower);
        }
        // The expectation does not stop the loop, so one run lists every missing key in every
        // language.
        for (const char* key : {"popup_yes", "popup_no", "popup_please_wait", "game_center_error",
                                "google_play_games_error", "menu_label_quit_confirm"})
            EXPECT_TRUE(keys.count(key)) << key << " is missing from " << file;
    }
}

} // namespace
} // namespace uitest

namespace uitest {
namespace {

// Uses the plain panel fixture, since PopupsTest would already have built the popups in its setup.
TEST_F(PanelTest, TheBuilderKeepsAPleaseWaitGroupTheSceneAlreadyHas) {
    // The name differs from the builder's "PleaseWait" in its first letter only, so the existing
    // group is found only if case is ignored.
    PanelMover* own = panel("pleaseWait");
    root.helper->addGroup("pleaseWait", {own});
    StockPopups popups = stockpopups::build(root);
    EXPECT_EQ(popups.pleaseWait, own);
    int named = 0;
    // Each comparison adds 0 or 1, so a total of 1 means that the builder made no second panel
    // beside the scene's own.
    for (PanelMover* p : PanelHelper::allPanels(root.helper->gameObject()))
        named += equalsIgnoringCase(p->gameObject()->name(), "PleaseWait");
    EXPECT_EQ(named, 1);
    ASSERT_NE(popups.areYouSure, nullptr);
    ASSERT_NE(popups.message, nullptr);
    ASSERT_NE(popups.error, nullptr);
    // The popups that the scene did not supply are still built and registered.
    for (const char* group : {"AreYouSure", "FullScreenMessage", "FullScreenError"})
        EXPECT_TRUE(root.helper->containsGroup(group)) << group;
}

} // namespace
} // namespace uitest
