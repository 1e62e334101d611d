// The strip of stage markers over the fight on the game's real scenes: one marker a stage, centred,
// ticked once won, the player's marker on the stage being fought, a camp or a boss at its end; it
// grows for a long quest and shows only the stages of the next.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/ui/RectTransform.h"
#include "gameplay/quests/QuestDefinition.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/quests/ProgressDisplay.h"
#include "tests/support/FightBot.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <memory>
#include <string>
#include <vector>

using testsupport::FightBot;
using testsupport::RealSceneTest;

namespace {

float localX(const engine::GameObject* object) {
    return object->transform()->localPosition().x;
}

class StageStripTest : public RealSceneTest {
protected:
    ProgressDisplay& strip() { return *ProgressDisplay::instanceIfPresent(); }

    // A guild quest of `stages` stages, each enemy falling to one strike.
    static std::shared_ptr<QuestDefinition> guildQuest(int stages) {
        auto quest = std::make_shared<QuestDefinition>();
        quest->QuestName = "Strip";
        quest->BackgroundName = "background_forest";
        for (int i = 0; i < stages; ++i)
            quest->Stages.push_back({1, i % 2 ? "enemy_slime_1" : "enemy_bat_1"});
        return quest;
    }
    void play(const std::shared_ptr<QuestDefinition>& quest) {
        PlaytimeOverseer::instance()->startNewSession(quest, true);
        MenuController::switchMainGroup("GameView");
        MenuController::clearToMain();
        step(150);
    }
    // Wins stages until the fight of stage `index` has begun.
    bool winUpTo(int index) {
        if (!bot_) bot_ = std::make_unique<FightBot>();
        return bot_->playUntil(
            game(),
            [index] {
                Puzzle* puzzle = FightBot::livePuzzle();
                return PlaytimeOverseer::instance()->currentLevelIndexInQuest() == index && puzzle &&
                       !puzzle->started();
            },
            3000);
    }

    // Checks the strip against what a quest of `stages` stages on stage `current` shows.
    void expectStrip(int stages, int current, bool wilds) {
        SCOPED_TRACE("stage " + std::to_string(current) + " of " + std::to_string(stages));
        const float d = strip().DistanceBetweenStageDisplays;
        int shown = 0;
        float lastX = 0;
        for (size_t k = 0; k < strip().allStageDisplays.size(); ++k) {
            engine::GameObject* marker = strip().allStageDisplays[k].get();
            ASSERT_NE(marker, nullptr);
            const int i = static_cast<int>(k);
            EXPECT_EQ(marker->activeSelf(), i < stages) << "marker " << i;
            if (i >= stages) continue;
            ++shown;
            EXPECT_FLOAT_EQ(localX(marker), -(stages * d) / 2 + i * d) << "marker " << i;
            EXPECT_EQ(marker->child(0)->activeSelf(), i < current) << "the tick of marker " << i;
            lastX = localX(marker);
        }
        EXPECT_EQ(shown, stages);
        ASSERT_TRUE(strip().PlayerDisplay->activeSelf());
        EXPECT_FLOAT_EQ(localX(strip().PlayerDisplay.get()), -(stages * d) / 2 + current * d);
        engine::GameObject* end = wilds ? strip().CampDisplay.get() : strip().BossDisplay.get();
        engine::GameObject* other = wilds ? strip().BossDisplay.get() : strip().CampDisplay.get();
        EXPECT_TRUE(end->activeSelf());
        EXPECT_FALSE(other->activeSelf());
        EXPECT_FLOAT_EQ(localX(end), lastX + strip().DistanceToEndPiece);
    }

    std::unique_ptr<FightBot> bot_;
};

} // namespace

TEST_F(StageStripTest, TheTrainingShowsNoStripAndACampShowsItsStagesWithTheCampAtTheEnd) {
    boot();
    step(90);
    press("ChooseButton");
    step(150);
    ASSERT_NE(FightBot::livePuzzle(), nullptr) << "the first training dummy";
    ASSERT_EQ(strip().allStageDisplays.size(), 5u) << "one camp's markers, made at the start";
    for (const auto& marker : strip().allStageDisplays)
        EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(strip().PlayerDisplay->activeSelf());
    EXPECT_FALSE(strip().CampDisplay->activeSelf());
    EXPECT_FALSE(strip().BossDisplay->activeSelf());

    ASSERT_NO_FATAL_FAILURE(bootAsReturningPlayer());
    play(PlaytimeOverseer::instance()->generateWildsQuest(1));
    expectStrip(5, 0, true);
    // Odd and even counts both sit centred, the end piece after the last.
    for (int stages : {3, 4}) {
        play(guildQuest(stages));
        expectStrip(stages, 0, false);
    }
}

TEST_F(StageStripTest, WonStagesAreTickedAndALongQuestGrowsTheStripThatTheNextCampCutsBack) {
    ASSERT_NO_FATAL_FAILURE(bootAsReturningPlayer());
    // The targets of the frame below are drawn from here on, whatever the boot drew before.
    engine::Random::initState(7);
    play(guildQuest(12));
    ASSERT_EQ(strip().allStageDisplays.size(), 12u) << "grown to the quest's twelve stages";
    expectStrip(12, 0, false);
    // Twelve markers and the boss still fit across the screen.
    for (const engine::GameObject* end :
         {strip().allStageDisplays.front().get(), strip().BossDisplay.get()}) {
        const auto corners = end->getComponent<engine::RectTransform>()->worldCorners(); // screen pixels
        EXPECT_GE(corners[0].x, 0.0f) << end->name();
        EXPECT_LE(corners[2].x, float(testsupport::RealScenes::Options::kWidth)) << end->name();
    }
    ASSERT_TRUE(winUpTo(3));
    expectStrip(12, 3, false);
    step(60);
    expectGolden("fight_stage_strip_en");

    play(PlaytimeOverseer::instance()->generateWildsQuest(1));
    EXPECT_EQ(strip().allStageDisplays.size(), 12u) << "the markers are kept";
    expectStrip(5, 0, true);
}
