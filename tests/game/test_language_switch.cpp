// A language chosen on the options screen reaches every text already on screen or already
// written: the options themselves, the achievement cards (written once, by code) and the guild's
// board, in Arabic and back in English.

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "progression/quests/QuestDisplay.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/RealScenes.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"

#include <algorithm>
#include <string>
#include <vector>

using testsupport::RealSceneTest;

namespace {

constexpr const char* kArabic = "\u0627\u0644\u0639\u0631\u0628\u064a\u0629";

bool hasArabic(std::string_view text) {
    // Lead bytes of the Arabic block, U+0600 to U+06FF.
    for (unsigned char c : text)
        if (c >= 0xD8 && c <= 0xDB) return true;
    return false;
}

bool hasLatinLetters(std::string_view text) {
    for (unsigned char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

engine::GameObject* descendant(engine::GameObject* object, std::string_view name) {
    if (object == nullptr) return nullptr;
    if (object->name() == name && object->activeInHierarchy()) return object;
    for (size_t i = 0; i < object->childCount(); ++i)
        if (engine::GameObject* found = descendant(object->child(i), name)) return found;
    return nullptr;
}

class LanguageSwitchTest : public RealSceneTest {
protected:
    static bool showing(const char* panel) { return MenuController::panelIsShowing(panel); }
    bool waitFor(const char* panel, int frames = 120) {
        for (int i = 0; i < frames && !showing(panel); ++i)
            step();
        step(40);
        return showing(panel);
    }
    // A press on a button of that panel (several panels have a "CloseButton").
    void pressIn(const char* panel, std::string_view button) {
        engine::GameObject* target = descendant(find(panel), button);
        ASSERT_NE(target, nullptr) << panel << " has no " << button;
        tapOn(target);
        step(2);
    }
    // What the panel's texts that show say; the language choices name each language in its own
    // words, whatever the language in use.
    std::vector<std::string> textsOf(const char* panel) {
        static const std::vector<std::string> ownNames{"English", "Fran\u00e7ais", kArabic};
        std::vector<std::string> out;
        if (engine::GameObject* root = find(panel))
            for (engine::Text* text : root->getComponentsInChildren<engine::Text>())
                if (text->gameObject()->activeInHierarchy() && !text->text().empty() &&
                    std::find(ownNames.begin(), ownNames.end(), text->text()) == ownNames.end())
                    out.push_back(text->text());
        return out;
    }
    void expectNoArabicIn(const char* panel) {
        for (const std::string& text : textsOf(panel))
            EXPECT_FALSE(hasArabic(text)) << panel << ": " << text;
    }
    // Every worded text is Arabic; figures and the quest givers' names (kept as they were
    // given) aside.
    void expectArabicIn(const char* panel) {
        const std::vector<std::string> texts = textsOf(panel);
        EXPECT_FALSE(texts.empty()) << panel;
        for (const std::string& text : texts)
            EXPECT_FALSE(hasLatinLetters(text)) << panel << ": " << text;
    }
    // Each card's level on the board, written by code, is in Arabic or not.
    static void expectTheBoardsLevelsInArabic(bool arabic) {
        int cards = 0;
        for (QuestDisplay* card : engine::findObjectsOfType<QuestDisplay>()) {
            engine::Text* level = card->LevelText.get();
            if (!card->gameObject()->activeInHierarchy() || !level ||
                !level->gameObject()->activeInHierarchy())
                continue;
            ++cards;
            EXPECT_EQ(hasArabic(level->text()), arabic) << level->text();
        }
        EXPECT_GT(cards, 0);
    }
};

TEST_F(LanguageSwitchTest, ALanguageChosenInTheOptionsReachesTheTextsAlreadyWritten) {
    bootAsReturningPlayer("hero_ranger_1", [] {
        for (TutorialStep done : {TutorialStep::QuestGuild, TutorialStep::FirstQuest, TutorialStep::TheWilds,
                                  TutorialStep::Campfire})
            TutorialProgress::CompleteTutorialStep(done);
    });
    press("PlayButton");
    ASSERT_TRUE(waitFor("QuestPanel", 300));
    press("OptionsButton");
    ASSERT_TRUE(waitFor("OptionsMenu"));
    // The achievement cards are written, in English, on their first showing.
    press("AchievementsButton");
    ASSERT_TRUE(waitFor("AchievementPanel"));
    pressIn("AchievementPanel", "CloseButton");
    ASSERT_TRUE(waitFor("OptionsMenu"));

    press(kArabic);
    step(30);
    EXPECT_EQ(LocalizationController::instance()->currentLanguage, Language::Arabic);
    expectArabicIn("OptionsMenu");
    expectGolden("options_switched_to_ar");
    press("AchievementsButton");
    ASSERT_TRUE(waitFor("AchievementPanel"));
    expectArabicIn("AchievementPanel");
    expectGolden("achievements_switched_to_ar");
    pressIn("AchievementPanel", "CloseButton");
    ASSERT_TRUE(waitFor("OptionsMenu"));
    pressIn("OptionsMenu", "CloseButton");
    ASSERT_TRUE(waitFor("QuestPanel"));
    expectTheBoardsLevelsInArabic(true);

    press("OptionsButton");
    ASSERT_TRUE(waitFor("OptionsMenu"));
    press("English");
    step(30);
    expectNoArabicIn("OptionsMenu");
    press("AchievementsButton");
    ASSERT_TRUE(waitFor("AchievementPanel"));
    expectNoArabicIn("AchievementPanel");
    pressIn("AchievementPanel", "CloseButton");
    ASSERT_TRUE(waitFor("OptionsMenu"));
    pressIn("OptionsMenu", "CloseButton");
    ASSERT_TRUE(waitFor("QuestPanel"));
    expectTheBoardsLevelsInArabic(false);
    expectNoArabicIn("QuestPanel");
    step(90); // the cards have slid in
    expectGolden("quest_board_switched_back_en");
}

} // namespace
