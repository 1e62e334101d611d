// Leaving the game over screen for the guild on the game's real scenes: the question asked names
// what is lost (a stage of a quest, a camp not set up), No gives the buttons back, Yes goes to the
// board and says what was given up.

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "gameplay/quests/QuestDefinition.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/screens/LevelSelectPanel.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/AnalyticsRecords.h"
#include "tests/support/FightBot.h"
#include "tests/support/RealScenes.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/AreYouSurePopup.h"
#include "ui/text/LocalizedUIDynamicText.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using testsupport::FightBot;
using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

struct QuitCase {
    const char* name;
    bool wilds;
    int firstLevel;   // of the run's first stage
    int stagesWon;    // before the miss
    bool campAtStart; // the first level is a campfire set up before
    const char* question;
    const char* warning; // empty: none
};

void PrintTo(const QuitCase& c, std::ostream* out) {
    *out << c.name;
}

class GameOverQuitTest : public RealSceneTest, public ::testing::WithParamInterface<QuitCase> {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = {"-sendAnalytics", "yes"};
        return o;
    }
    bool showing(const char* panel) { return MenuController::panelIsShowing(panel); }
    bool waitFor(const char* panel, int frames = 600) {
        for (int i = 0; i < frames && !showing(panel); ++i)
            step();
        return showing(panel);
    }

    // A run of the case's kind that wins its stages, then misses and gives up.
    void lose(const QuitCase& c) {
        ASSERT_NO_FATAL_FAILURE(bootAsReturningPlayer("hero_ranger_1", [] {
            for (TutorialStep done : {TutorialStep::QuestGuild, TutorialStep::FirstQuest,
                                      TutorialStep::TheWilds, TutorialStep::Campfire})
                TutorialProgress::CompleteTutorialStep(done);
        }));
        if (c.campAtStart) LevelSelectPanel::UnlockLevel(c.firstLevel);
        auto quest = std::make_shared<QuestDefinition>();
        quest->IsWildsQuest = c.wilds;
        quest->QuestName = c.wilds ? "" : "Quitter";
        quest->BackgroundName = "background_forest";
        for (int i = 0; i < 3; ++i)
            quest->Stages.push_back({c.firstLevel + i, "enemy_bat_1"});
        PlaytimeOverseer* driver = PlaytimeOverseer::instance();
        driver->startNewSession(quest, true);
        MenuController::switchMainGroup("GameView");
        MenuController::clearToMain();
        FightBot bot;
        ASSERT_TRUE(bot.playUntil(
            game(),
            [&] {
                driver->setDamagePerHit(100); // each enemy falls to one strike
                return driver->currentLevelIndexInQuest() == c.stagesWon && FightBot::livePuzzle() &&
                       !FightBot::livePuzzle()->started();
            },
            3000));
        bot.striking = false;
        ASSERT_TRUE(bot.playUntil(
            game(), [this] { return showing("GameOverPanel") || showing("ContinuePanel"); }, 3000));
        if (showing("ContinuePanel")) {
            step(60);
            press("NoThanksButton");
        }
        ASSERT_TRUE(waitFor("GameOverPanel"));
        step(120);
        // Hits fill the target bar, which may pay a potion here: its panels are tapped away first,
        // on the screen's title, where a tap that goes through presses nothing.
        for (int quiet = 0, f = 0; quiet < 120 && f < 900; ++f) {
            const bool award = showing("AwardPanelSpecialAbility") || showing("AwardPanelCoins") ||
                               showing("FullscreenSpecialAbilityTutorial");
            quiet = award ? 0 : quiet + 1;
            if (award) {
                step(30);
                tap(270, 900);
            }
            step();
        }
    }
    // The question on screen, and its warning (empty when none shows).
    std::string question() {
        auto* popup = engine::findObjectOfType<AreYouSurePopup>();
        return popup ? popup->content->key : std::string();
    }
    std::string warning() {
        auto* popup = engine::findObjectOfType<AreYouSurePopup>();
        if (!popup || !popup->warningArea->activeInHierarchy()) return {};
        return popup->warningText->text();
    }
};

} // namespace

TEST_P(GameOverQuitTest, TheQuestionNamesWhatIsLostNoGivesTheButtonsBackAndYesGoesToTheBoard) {
    const QuitCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(lose(c));
    ASSERT_EQ(PlaytimeOverseer::instance()->currentLevelIndexInQuest(), c.stagesWon);
    const int level = PlaytimeOverseer::instance()->currentLevel();

    press("MainMenuButton");
    ASSERT_TRUE(waitFor("AreYouSure", 60));
    step(30);
    EXPECT_EQ(question(), c.question);
    EXPECT_EQ(warning(), *c.warning ? LocalizationController::stringForKey(c.warning) : std::string());
    if (std::string_view(c.name) == "quest_later_stage") expectGolden("game_over_quit_quest_en");

    // No: back on the game over screen, whose buttons answer again.
    press("NoButton");
    step(40);
    EXPECT_FALSE(showing("AreYouSure"));
    EXPECT_TRUE(showing("GameOverPanel"));
    press("MainMenuButton");
    ASSERT_TRUE(waitFor("AreYouSure", 60)) << "No gives the buttons back";
    step(30);

    // Yes: the board, and the run given up is noted once.
    press("YesButton");
    ASSERT_TRUE(waitFor("QuestPanel"));
    step(60); // the analytics file is written a little later
    std::vector<nlohmann::json> quits;
    for (const char* event : c.wilds ? std::vector<const char*>{"EVENT_NEW_LEVEL_QUIT"}
                                     : std::vector<const char*>{"EVENT_QUEST_QUIT"})
        for (nlohmann::json& record : testsupport::analyticsRecords(game().documentsDir(), event))
            quits.push_back(std::move(record));
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0].value("Level", 0), level);
    if (!c.wilds) {
        EXPECT_EQ(quits[0].value("QuestID", ""), "Quitter");
        EXPECT_EQ(quits[0].value("StageIndex", -1), c.stagesWon);
        EXPECT_EQ(quits[0].value("StageCount", 0), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GameOverQuitTest,
    ::testing::Values(
        QuitCase{"wilds_from_a_camp", true, 6, 0, true, "wilds_quit_confirm_a", ""},
        QuitCase{"wilds_later_stage", true, 6, 1, true, "wilds_quit_confirm_a", "wilds_quit_confirm_b"},
        QuitCase{"wilds_no_camp", true, 3, 0, false, "wilds_quit_confirm_a", "wilds_quit_confirm_b"},
        QuitCase{"quest_first_stage", false, 4, 0, false, "quest_quit_confirm_a", ""},
        QuitCase{"quest_later_stage", false, 4, 2, false, "quest_quit_confirm_a", "quest_quit_confirm_b"}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });
