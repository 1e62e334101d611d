// The full-screen messages of the tutorial and the guild on the game's real scenes: each sits on
// the game's own light card, in the interface's body face and dark, and says its sentence once,
// even over a screen that explains the same thing.

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/FightBot.h"
#include "tests/support/RealScenes.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/FullScreenMessage.h"

#include <algorithm>
#include <string>
#include <vector>

using testsupport::RealSceneTest;

namespace {

class MessageCardTest : public RealSceneTest {
protected:
    static bool showing(const char* panel) { return MenuController::panelIsShowing(panel); }
    bool waitFor(const char* panel, int frames) {
        for (int i = 0; i < frames && !showing(panel); ++i)
            step();
        return showing(panel);
    }
    // A player past the training, and past the guild's first steps but those not listed.
    void returningPlayer(std::vector<TutorialStep> stillAhead) {
        bootAsReturningPlayer("hero_ranger_1", [&] {
            for (TutorialStep done : {TutorialStep::QuestGuild, TutorialStep::FirstQuest,
                                      TutorialStep::TheWilds, TutorialStep::Campfire})
                if (std::find(stillAhead.begin(), stillAhead.end(), done) == stillAhead.end())
                    TutorialProgress::CompleteTutorialStep(done);
        });
    }
    // The message on top shows the key's text on its card, dark, in the interface's face.
    static engine::Text* expectOnItsCard(std::string_view key) {
        auto* message = engine::findObjectOfType<FullScreenMessage>();
        engine::Text* text = message ? message->content.get() : nullptr;
        EXPECT_NE(text, nullptr);
        if (text == nullptr) return nullptr;
        EXPECT_EQ(text->text(), LocalizationController::stringForKey(key));
        EXPECT_EQ(text->font, LocalizationController::currentFont());
        EXPECT_EQ(text->gameObject()->parent()->name(), "Card");
        const engine::Color c = text->color();
        EXPECT_LT(c.r + c.g + c.b, 0.9f) << "dark on the light card";
        EXPECT_GE(text->lineCount(), 1);
        return text;
    }
    void dismiss() {
        tap(270, 480);
        step(40);
        EXPECT_FALSE(showing(FullScreenMessage::panelName.data()));
    }
};

TEST_F(MessageCardTest, TheGuildsGreetingSitsOnItsCard) {
    returningPlayer({TutorialStep::QuestGuild});
    press("PlayButton");
    ASSERT_TRUE(waitFor("FullScreenMessage", 300));
    step(40);
    expectOnItsCard("tutorial_quest_guild");
    expectGolden("message_guild_greeting_en");
    dismiss();
    EXPECT_TRUE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::QuestGuild));
}

TEST_F(MessageCardTest, TheWardrobesExplanationSitsOnItsCard) {
    returningPlayer({});
    press("PlayButton");
    ASSERT_TRUE(waitFor("QuestPanel", 300));
    step(40);
    press("CharacterButton");
    ASSERT_TRUE(waitFor("AvatarCustomisationPanel", 120));
    step(40);
    press("TotalLevelButton");
    ASSERT_TRUE(waitFor("FullScreenMessage", 60));
    step(40);
    expectOnItsCard("tutorial_equipment_levels");
    expectGolden("message_wardrobe_en");
    dismiss();
    EXPECT_TRUE(showing("AvatarCustomisationPanel"));
}

TEST_F(MessageCardTest, TheFirstCampfireExplainsItselfWithoutRepeatingItsPanel) {
    returningPlayer({TutorialStep::Campfire});
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    overseer->startNewSession(overseer->generateWildsQuest(1), true);
    MenuController::switchMainGroup("GameView");
    MenuController::clearToMain();
    testsupport::FightBot bot;
    bot.speed = 5; // the fights on the way are not looked at
    ASSERT_TRUE(bot.playUntil(
        game(), [] { return showing("CheckpointPanel") && showing("FullScreenMessage"); }, 3000));
    step(40);
    engine::Text* message = expectOnItsCard("tutorial_checkpoint");
    ASSERT_NE(message, nullptr);
    // No sentence of the campfire's own texts is said again on the card.
    engine::GameObject* campfire = find("CheckpointPanel");
    ASSERT_NE(campfire, nullptr);
    for (engine::Text* text : campfire->getComponentsInChildren<engine::Text>()) {
        if (text->gameObject()->activeInHierarchy() && text->text().size() > 12) {
            EXPECT_EQ(message->text().find(text->text()), std::string::npos) << text->text();
        }
    }
    expectGolden("message_campfire_en");
    dismiss();
    EXPECT_TRUE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::Campfire));
    EXPECT_TRUE(showing("CheckpointPanel"));
}

} // namespace
