#pragma once
// The bot in a fight. It sits on the HUD's object, so it is active exactly while the HUD is. It
// taps each target window as the puzzle announces it, except one planned miss per level (the
// share of levels played without one is the bot's skill), drinks a potion now and then, moves
// the finger about and taps to start.

#include "devtools/autotest/AutotestTask.h"
#include "engine/core/Handle.h"

#include <any>
#include <optional>
#include <string>

class GameViewPanel;

class AutotestStabOMatic : public AutotestTask {
public:
    bool didBoot = false;
    engine::Handle<GameViewPanel> gameViewPanel;
    float skillLevel = -1;
    int targetToFailOn = -1;
    bool flipflop = false;

    // The skill of a bot by its app name: exact names only.
    static float skillForAppName(const std::optional<std::string>& appName);

    // The damage at which a level's target goes untapped, -1 for none: none in a `skill` share of
    // the levels, else any damage the enemy's hit points (`level`) leave room for.
    static int plannedMiss(const std::optional<int>& level, float skill);

    // What the bot makes of a target window the puzzle announces.
    enum class TargetAnswer { ignore, tapNow, tapAfterAWhile, letItPass };
    static TargetAnswer answerTarget(bool canAttack, int damageDealt, int targetToFail, bool tutorial);

    // One fight step, from what the screen shows.
    struct FightView {
        bool tutorial = false;       // the gameplay tutorial is on
        bool tutorialButton = false; // and its card's button shows
        bool potionButtons = false;  // the strength potion's button shows
        bool canTapToStart = false;
    };
    enum class FightStep { pressTutorial, drinkPotion, moveFinger, tapToStart, nothing };
    // Potions are drunk now and then; otherwise the steps alternate between a finger move and a tap
    // to start (`flipflop` flips). `potion` names the potion drunk.
    static FightStep nextStep(const FightView& view, bool& flipflop, std::string& potion);

    void queueTasks() override;
    void levelTransitionEnd(const std::any& note);
    void targetEntered();
    void tapThePuzzle(float delay);
    bool isTutorialVisible();
    bool canTapToStart() const;
    bool canAttackTarget() const;
    void doAThing();
    void moveTheFinger();

private:
    void setUp();
    static bool fightIsShowing();
};
