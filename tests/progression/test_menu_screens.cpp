// The list of unlocked campfires under "LS_UL" and the title's hero choice.

#include "engine/core/GameObject.h"
#include "progression/screens/FitoutPanel.h"
#include "progression/screens/LevelSelectPanel.h"
#include "state/containers/GameStateList.h"
#include "tests/state/StateFixture.h"

#include <gtest/gtest.h>

namespace {

// Only the state controller is booted. The level list is used through static functions and needs
// no panel object.
class MenuScreensTest : public statetest::StateTest {
protected:
    MenuScreensTest() { bootController(); }
};

TEST_F(MenuScreensTest, LevelOneIsUnlockedFromTheStartAndLaterLevelsAreKeptSorted) {
    EXPECT_EQ(LevelSelectPanel::GetUnlockedLevels(), std::vector<int>{1});
    EXPECT_EQ(LevelSelectPanel::LevelUnlockCount(), 1);
    EXPECT_TRUE(LevelSelectPanel::IsLevelUnlocked(1));
    LevelSelectPanel::UnlockLevel(11);
    LevelSelectPanel::UnlockLevel(6);
    // The stored record begins with its count. Levels are ordered as numbers: sorted as text, "11"
    // would come before "6".
    EXPECT_EQ(GameStateList("LS_UL").items(), (std::vector<std::string>{"3", "1", "6", "11"}));
    EXPECT_EQ(LevelSelectPanel::GetUnlockedLevels(), (std::vector<int>{1, 6, 11}));
    // A repeated unlock is logged and leaves the record alone, so the count stays at 3.
    LevelSelectPanel::UnlockLevel(6);
    EXPECT_TRUE(loggedError("[LevelSelectPanel] Tried to unlock checkpoint level multiple times: 6"));
    EXPECT_EQ(LevelSelectPanel::LevelUnlockCount(), 3);
}

TEST_F(MenuScreensTest, ADamagedCountReadsNoMoreLevelsThanTheRecordHolds) {
    // The record claims two billion levels but holds two. Reading must stop at the end of the
    // record and not trust the count.
    GameStateController::setPlayerStringForKey("LS_UL", "2000000000,1,21");
    EXPECT_EQ(LevelSelectPanel::GetUnlockedLevels(), (std::vector<int>{1, 21}));
}

TEST_F(MenuScreensTest, AChoiceWithoutAHeroKeepsTheTitleUsable) {
    auto* title = engine::GameObject::create("FitoutPanel")->addComponent<FitoutPanel>();
    step();
    title->avatarSelectButtonWasPressed();
    EXPECT_TRUE(loggedError("[FitoutPanel] Got a null/empty current option ID"));
    // With no hero chosen the press is refused, and the character step stays open so the player
    // can still choose one.
    EXPECT_FALSE(title->buttonWasPressed());
    EXPECT_FALSE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::CharacterSelect));
}

} // namespace
