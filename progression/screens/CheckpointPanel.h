#pragma once
// "CheckpointPanel", the campfire after each camp of the wilds: set up camp here (free for the
// first two campfires, then for coins, a video or a flint) so a later run can start from it, then
// go on into the next camp or back to the guild. A camp set up before is lit at once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class SimpleAnimator;

class CheckpointPanel : public engine::Component {
public:
    static constexpr int defaultCoinCost = 30;
    static constexpr const char* adPlacement = "UnlockCheckpointWithAd";

    engine::Handle<engine::Text> LevelText, CoinsText;
    engine::Handle<engine::GameObject> CoinsButton, AdButton, FreeButton, UseFlintButton, SkipButton;
    engine::Handle<SimpleAnimator> SetUpCampOptions, NavigationOptions;

    bool buttonPressed = false;
    int levelNumber = 1;
    int campfireNumber = 1;
    int coinCost = defaultCoinCost;

    CheckpointPanel();

    void panelWillMoveIn();

    void CoinButtonWasPressed();
    void AdButtonWasPressed();
    void FreeButtonWasPressed();
    void UseFlintButtonWasPressed();
    void SkipButtonWasPressed();
    void QuestGuildButtonWasPressed();
    void ContinueButtonWasPressed();

    void AdSucceeded(int amount);
    void AdFailed();
    void ActivateCheckpoint();
    void ShowNavigationOptions(bool quickHideSetUpCampOptions);

private:
    bool takePress();
    static void logUnlocked(const char* method);
};
