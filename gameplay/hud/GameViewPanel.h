#pragma once
// The fight's HUD ("GameViewPanel", UI group "GameView"): the prompts to tap to start and to tap
// to attack, the close button that gives up the fight, the potion bar, the gameplay tutorial
// card, the floating critical-hit text and the wanted poster of each beaten enemy. It follows
// the session driver's and the puzzle's notifications and calls back into the driver.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "gameplay/session/SpecialAbilityType.h"

#include <any>

namespace engine {
class Camera;
class Image;
class RectTransform;
class Text;
} // namespace engine
class Puzzle;
class SimpleAnimator;

class GameViewPanel : public engine::Component {
public:
    // Scene data.
    engine::Handle<engine::GameObject> closeButton;
    bool showTapTextArea = true;
    engine::Handle<SimpleAnimator> tapTextAreaMover;
    engine::Handle<engine::GameObject> tapToStart, tapToAttack;
    engine::Handle<SimpleAnimator> wantedPosterAnimator;
    engine::Handle<engine::Image> wantedPosterEnemy;
    engine::Handle<engine::GameObject> tutorial;
    engine::Handle<SimpleAnimator> tutorialMover;
    engine::Handle<engine::Text> tutorialHeading, tutorialDescription, tutorialTapToContinue;
    float delayForTutorialSkip = 0.5f;
    engine::Handle<SimpleAnimator> specialAbilities;
    engine::Handle<engine::Text> criticalHitText;
    engine::Handle<SimpleAnimator> criticalHitAnimator;
    // Canvas units between the target on screen and the critical-hit text.
    float criticalHitLift = 40;

    GameViewPanel();

    void panelWillMoveIn();

    void CloseButtonWasPressed();
    void SpecialStrengthButtonWasPressed() { SpecialButtonWasPressed(SpecialAbilityType::Strength); }
    void SpecialShieldButtonWasPressed() { SpecialButtonWasPressed(SpecialAbilityType::Shield); }
    void SpecialLightningButtonWasPressed() { SpecialButtonWasPressed(SpecialAbilityType::Lightning); }
    void SpecialIceButtonWasPressed() { SpecialButtonWasPressed(SpecialAbilityType::Ice); }
    void SpecialButtonWasPressed(SpecialAbilityType specialAbility);
    void TutorialWasTapped();

    void ShowSpecials();
    void ShowTutorial(int level = 0);

    void LevelTransitionEnd();
    void PlayerStartedLevel();
    void EnemyWasKilled();
    void MissedTarget();
    void CriticalHit(const std::any& note);

    bool buttonWasPressed() const { return buttonWasPressed_; }
    bool isShowingSpecials() const { return isShowingSpecials_; }
    bool isComingBackFromShop() const { return isComingBackFromShop_; }

    void start() override;
    void onDestroy() override;

private:
    void tapAreaIn();
    void tapAreaOut();
    void hideSpecials();
    void sinkSpecials();
    void setPotionButtonsActive(bool active);
    void showClose(bool visible);

    engine::Handle<engine::Camera> mainCamera_;
    engine::Handle<engine::RectTransform> canvasRect_;
    engine::Handle<Puzzle> activePuzzle_;
    bool buttonWasPressed_ = false;
    float tutorialShowTime_ = 0;
    bool isShowingSpecials_ = false;
    bool isComingBackFromShop_ = false;
    bool leaving_ = false;
    bool observing_ = false;
};
