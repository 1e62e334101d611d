/*
 * Follows coin and potion awards from the call that grants them to the completion that runs after
 * their panel has closed. The balance rises at once, while the queue shows one panel at a time and
 * moves on when the player taps it away. The fixture builds a menu with both panels, a close
 * button and a queue, and puts recorders in place of the sound and tutorial hooks. Panels need
 * frames to appear and to move out, so tests step between an award, a tap and the check.
 */
#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/awards/AwardPanelHooks.h"
#include "progression/awards/AwardPanels.h"
#include "progression/awards/AwardQueue.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/state/StateFixture.h"
#include "ui/close/CloseButton.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelMover.h"
#include "ui/sound/UISound.h"

#include <gtest/gtest.h>

namespace {

class AwardPanelTest : public statetest::StateTest {
protected:
    AwardPanelTest() {
        bootController();
        overseer = engine::GameObject::create("Overseer")->addComponent<PlaytimeOverseer>();
        MenuRoot root = panelbuilder::makeMenuRoot();
        coins = addPanel<AwardPanelCoins>(root, "AwardPanelCoins");
        potions = addPanel<AwardPanelSpecialAbility>(root, "AwardPanelSpecialAbility");
        engine::GameObject* holder = engine::GameObject::create("CloseButtonController");
        holder->setParent(root.helper->gameObject());
        closeButton = holder->addComponent<CloseButton>();
        closeButton->closeButton = engine::GameObject::create("Close");
        // Both panels and the close button are already under the menu root here, so the bootstrap
        // finds them.
        root.menu->bootstrapAllPanels();
        queue = engine::GameObject::create("AwardQueue")->addComponent<AwardQueue>();
        step(2);
        UISoundHooks::current().play = [this](std::string_view key) { sounds.emplace_back(key); };
        // Records the key and ends the tutorial at once by calling done, so whatever waits for the
        // tutorial can go on. The potion kind is ignored.
        AwardPanelHooks::current().showPotionTutorial = [this](std::string_view key, SpecialAbilityType,
                                                               AwardPanelHooks::Completion done) {
            tutorials.emplace_back(key);
            if (done) done();
        };
    }
    // The hooks are shared and the lambdas hold this. Left in place, they would write into a
    // destroyed fixture during a later test.
    ~AwardPanelTest() override {
        UISoundHooks::current().play = nullptr;
        AwardPanelHooks::current() = AwardPanelHooks{};
    }

    // Each call overwrites label, so after the constructor it points at the potion panel's text.
    // The coin panel's text is reached through its own rewardAmount.
    template <class T> T* addPanel(const MenuRoot& root, const std::string& name) {
        PanelMover* mover = panelbuilder::makePanel(root.helper->gameObject(), PanelLook{.name = name});
        T* panel = mover->gameObject()->addComponent<T>();
        label = engine::GameObject::create("Amount")->addComponent<engine::Text>();
        label->gameObject()->setParent(mover->gameObject());
        panel->rewardAmount = label;
        return panel;
    }

    // The empty check comes first because back() on an empty vector is undefined.
    bool playedLast(const std::string& key) const { return !sounds.empty() && sounds.back() == key; }

    PlaytimeOverseer* overseer = nullptr;
    AwardQueue* queue = nullptr;
    AwardPanelCoins* coins = nullptr;
    AwardPanelSpecialAbility* potions = nullptr;
    CloseButton* closeButton = nullptr;
    engine::Text* label = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> tutorials;
};

TEST_F(AwardPanelTest, TheAppearSoundFollowsTheAmount) {
    struct Case {
        int amount;
        const char* sound;
    };
    // The steps change at 1000 and 2000, and the upper one includes its bound: 999 plays x1, 1500
    // plays x1000 and 2000 plays x2000.
    for (const Case& c : {Case{1500, "UI_Award_Panel_Appear_x1000"}, Case{999, "UI_Award_Panel_Appear_x1"},
                          Case{2000, "UI_Award_Panel_Appear_x2000"}}) {
        AwardPanelCoins::awardCoins(c.amount, nullptr);
        step(40);
        EXPECT_TRUE(playedLast(c.sound)) << c.amount;
        // Each panel is closed before the next round, or the next award would wait in the queue
        // and its sound would not have played yet.
        coins->panelDidTap();
        step(40);
    }
    EXPECT_EQ(overseer->coinCount(), 1500 + 999 + 2000);
}

TEST_F(AwardPanelTest, TwoTapsCloseOnceAndTheCompletionRunsOnceAfterTheMoveOut) {
    int runs = 0;
    AwardPanelCoins::awardCoins(5, [&] { ++runs; });
    step(40);
    coins->panelDidTap();
    // The second tap lands while the panel is already closing and must not start another close,
    // which could run the completion twice. No frame has passed at this point, so runs is still 0.
    coins->panelDidTap();
    EXPECT_EQ(runs, 0);
    step(60);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(MenuController::panelIsShowing("AwardPanelCoins"));
}

TEST_F(AwardPanelTest, AwardsAskedForWhileOneShowsWaitTheirTurnAndAllComplete) {
    std::vector<std::string> completed;
    AwardPanelCoins::awardCoins(5, [&] { completed.push_back("first coins"); });
    step(40);
    // Both coin awards use the same panel object. The second one therefore has to wait for the
    // first to move out, or it would overwrite the amount on screen.
    AwardPanelCoins::awardCoins(7, [&] { completed.push_back("second coins"); });
    AwardPanelSpecialAbility::awardSpecialAbility(SpecialAbilityType::Ice, 1,
                                                  [&] { completed.push_back("ice"); });
    // Granted at once, announced in turn.
    EXPECT_EQ(overseer->coinCount(), 12);
    coins->panelDidTap();
    step(60);
    EXPECT_EQ(completed, (std::vector<std::string>{"first coins"}));
    // The same panel name is showing again, but now for the second award of 7. The completions
    // list proves that the first one has ended.
    EXPECT_TRUE(MenuController::panelIsShowing("AwardPanelCoins"));
    coins->panelDidTap();
    step(60);
    EXPECT_TRUE(MenuController::panelIsShowing("AwardPanelSpecialAbility"));
    potions->panelDidTap();
    step(60);
    EXPECT_EQ(completed, (std::vector<std::string>{"first coins", "second coins", "ice"}));
    EXPECT_FALSE(queue->isShowing());
}

TEST_F(AwardPanelTest, AwardsNotYetShownAreShownAfterARestart) {
    AwardPanelCoins::awardCoins(5, nullptr);
    AwardPanelSpecialAbility::awardSpecialAbility(SpecialAbilityType::Shield, 2, nullptr);
    step(40);
    coins->panelDidTap();
    step(60);
    // An award leaves the record when its panel has closed, not when it appears, so the potion on
    // screen is still listed. No amount is stored, because the balance was raised when the award
    // was asked for.
    EXPECT_EQ(GameStateController::playerStringForKey(AwardQueue::pendingKey, ""),
              R"([{"kind":"potion","potion":10}])");
    // The game is closed with the potion panel up: a new run's queue shows it again when asked.
    engine::destroyImmediate(queue->gameObject());
    MenuController::instance()->hidePanel("AwardPanelSpecialAbility");
    step(60);
    auto* restarted = engine::GameObject::create("AwardQueue2")->addComponent<AwardQueue>();
    step();
    restarted->resumeAfterRestart();
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("AwardPanelSpecialAbility"));
    // A second resume would read the same record and show the potion twice. The award on screen
    // counts as waiting, so 1 is the right number here and 2 would mean a repeat.
    restarted->resumeAfterRestart(); // once per run
    EXPECT_EQ(restarted->waitingCount(), 1u);
    potions->panelDidTap();
    step(60);
    EXPECT_FALSE(GameStateController::playerKeyExists(AwardQueue::pendingKey));
    // Showing an award again must not grant it again, so the balance is still the 2 of the first
    // run.
    EXPECT_EQ(overseer->getSpecialAbilityBalance(SpecialAbilityType::Shield), 2);
}

TEST_F(AwardPanelTest, TheHiddenCloseButtonComesBackAfterThePanel) {
    // The button is shown first, because the panel brings back a button that it had hidden itself.
    CloseButton::show(true);
    AwardPanelCoins::awardCoins(5, nullptr);
    step(5);
    EXPECT_FALSE(CloseButton::isShowing());
    step(40);
    coins->panelDidTap();
    step(60);
    EXPECT_TRUE(CloseButton::isShowing());
}

// The first round marks the tutorial step as completed, so the second round skips the tutorial.
// The completion must run in both rounds, with or without it. A potion plays the x2000 sound even
// for an amount of 1.
TEST_F(AwardPanelTest, TheFirstPotionOfAKindIsFollowedByItsTutorialOnly) {
    const int before = overseer->getSpecialAbilityBalance(SpecialAbilityType::Lightning);
    int runs = 0;
    for (int round = 0; round < 2; ++round) {
        AwardPanelSpecialAbility::awardSpecialAbility(SpecialAbilityType::Lightning, 1, [&] { ++runs; });
        step(40);
        EXPECT_TRUE(playedLast("UI_Award_Panel_Appear_x2000"));
        potions->panelDidTap();
        step(60);
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(tutorials, (std::vector<std::string>{"tutorial_special_lightning"}));
    EXPECT_TRUE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::SpecialLightning));
    EXPECT_EQ(overseer->getSpecialAbilityBalance(SpecialAbilityType::Lightning), before + 2);
}

TEST_F(AwardPanelTest, PotionNamesReadWithoutRegardToCase) {
    EXPECT_EQ(AwardPanelSpecialAbility::specialAbilityFromName("LIGHTNING"), SpecialAbilityType::Lightning);
    EXPECT_EQ(AwardPanelSpecialAbility::specialAbilityFromName("Ice"), SpecialAbilityType::Ice);
    // An unknown name gives no value instead of a default, so the caller decides what to do. The
    // random draw below does choose a default.
    EXPECT_EQ(AwardPanelSpecialAbility::specialAbilityFromName("fire"), std::nullopt);
    // An empty table draws nothing, which reads as Strength with an error.
    EXPECT_EQ(AwardPanelSpecialAbility::getRandomSpecialAbility(), SpecialAbilityType::Strength);
    EXPECT_TRUE(log.contains(engine::LogType::Error, "Failed to parse the SpecialAbilityType value"));
}

TEST_F(AwardPanelTest, TheCoinCounterFollowsTheBalance) {
    auto* counter = engine::GameObject::create("Counter")->addComponent<CoinCount>();
    counter->coinCountText = engine::GameObject::create("Label")->addComponent<engine::Text>();
    // Lets the counter start before the award. No step follows the award, so the label must have
    // been updated during the call itself.
    step();
    AwardPanelCoins::awardCoins(42, nullptr);
    EXPECT_EQ(counter->coinCountText->text(), "42");
}

} // namespace
