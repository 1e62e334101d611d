// The credits from the options, in each shipped language: the game's name and version as they
// are, every sentence in the player's language, and no word broken across two lines.

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "foundation/config/EnvironmentController.h"
#include "gameplay/avatar/AvatarController.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/RealScenes.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"

#include <string>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

class CreditsScreenTest : public RealSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.language = GetParam();
        return o;
    }

    // Reaches the credits as a returning player: the tutorial steps and the hero are recorded
    // first, then the restart brings the title up from that progress, where the options can be
    // pressed. The steps between presses give each panel time to arrive.
    void openTheCredits() {
        boot();
        for (TutorialStep done : {TutorialStep::CharacterSelect, TutorialStep::TargetDummy1,
                                  TutorialStep::TargetDummy2, TutorialStep::TargetDummy3})
            TutorialProgress::CompleteTutorialStep(done);
        AvatarController::instance()->unlockAvatarBody("hero_mage_1", 1);
        AvatarController::setCurrentAvatarBody("hero_mage_1", true);
        step(60);
        restart();
        step(90);
        ASSERT_TRUE(press("OptionsButton"));
        step(40);
        ASSERT_TRUE(press("CreditsButton"));
        step(40);
        ASSERT_TRUE(MenuController::panelIsShowing("CreditsPanel"));
    }
};

} // namespace

TEST_P(CreditsScreenTest, TheCreditsReadInThePlayersLanguage) {
    openTheCredits();
    auto* names = find("CreditsText")->getComponent<engine::Text>();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text opens with the name, a line break and the version; anything may follow.
    EXPECT_EQ(
        names->text().rfind("Snorvy Quest\n" + EnvironmentController::stringForKey(kBundleVersionKey, ""), 0),
        0u)
        << names->text();
    const std::string prose = find("CreditsBody")->getComponent<engine::Text>()->text();
    EXPECT_EQ(prose, LocalizationController::stringForKey("credits_body"));
    // Matching the lookup is not enough, since an untranslated entry holding the English words
    // would match too.
    if (std::string(GetParam()) != "English") {
        EXPECT_NE(prose, LocalizationController::stringForKeyInLanguage("credits_body", Language::English));
    }
    for (engine::Text* text : {names, find("CreditsBody")->getComponent<engine::Text>()}) {
        const auto& lines = text->lines();
        // A line wrapped at a space leaves that space out, so the next line begins past the
        // previous end: "ab cd" split there ends at 2 and begins again at 3. Equal values mean
        // that nothing separated the two lines.
        for (size_t i = 1; i < lines.size(); ++i)
            EXPECT_NE(lines[i].begin, lines[i - 1].end)
                << "a word broken at line " << i << " of " << text->text();
    }
    if (std::string(GetParam()) == "French") expectGolden("credits_fr");
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, CreditsScreenTest,
                         ::testing::Values("English", "French", "Arabic"));
