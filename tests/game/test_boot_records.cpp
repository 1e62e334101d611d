// The player's records are read right after the state store at boot, so the steps after it see
// them: the app-start event reports the coins the player has.

#include "engine/core/Paths.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/AnalyticsRecords.h"
#include "tests/support/RealScenes.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

class BootRecordsTest : public RealSceneTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = {"-sendAnalytics", "yes"};
        return o;
    }
    // The parameters of the last event of that name, or null when there is none.
    nlohmann::json lastEvent(const std::string& name) {
        const std::vector<nlohmann::json> events = testsupport::analyticsRecords(game().documentsDir(), name);
        return events.empty() ? nlohmann::json() : events.back();
    }
    int lastAppStartCoins() {
        const nlohmann::json event = lastEvent("EVENT_APP_STARTED");
        return event.is_object() ? event.value("CoinBalance", -1) : -1;
    }
};

} // namespace

TEST_F(BootRecordsTest, TheAppStartEventReportsTheCoinsTheSaveHolds) {
    boot();
    EXPECT_EQ(lastAppStartCoins(), 0);
    ASSERT_TRUE(PlaytimeOverseer::instance()->increaseCoins(40));
    step(60);
    restart();
    EXPECT_EQ(lastAppStartCoins(), 40);
}

TEST_F(BootRecordsTest, TheHeroPickAndAPotionDrunkInAFightAreReported) {
    boot();
    step(90);
    press("ChooseButton");
    step(2);
    const nlohmann::json set = lastEvent("EVENT_CHARACTER_SET");
    ASSERT_TRUE(set.is_object());
    EXPECT_EQ(set.value("CharacterID", ""), "hero_knight_1");
    EXPECT_EQ(set.value("WeaponID", ""), "weapon_sword_standard");
    EXPECT_EQ(set.value("SetID", ""), "_hero_knight_weapon_sword_standard");

    // Past the training, a known potion in stock: the HUD's button drinks it.
    for (TutorialStep done :
         {TutorialStep::TargetDummy1, TutorialStep::TargetDummy2, TutorialStep::TargetDummy3,
          TutorialStep::FirstQuest, TutorialStep::SpecialShield})
        TutorialProgress::CompleteTutorialStep(done);
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    overseer->updateSpecialShieldCount(2);
    overseer->startNewSession(overseer->generateWildsQuest(4), true);
    step(150);
    press("SpecialShieldButton");
    step(120);
    const nlohmann::json spent = lastEvent("EVENT_SPECIAL_ABILITY_SPENT");
    ASSERT_TRUE(spent.is_object());
    EXPECT_EQ(spent.value("SpecialAbility", ""), "Shield");
    EXPECT_EQ(spent.value("Balance", -1), 1);
    EXPECT_EQ(spent.value("Level", -1), 4);
    EXPECT_EQ(overseer->shieldsActive(), 1);
}
