#pragma once
// The bot in a fight. It sits on the HUD's object, so it is active exactly while the HUD is. It
// taps each target window as the puzzle announces it, except one planned miss per level (the
// share of levels played without one is the bot's skill), drinks a potion now and then, moves
// the finger about and taps to start.

#include "devtools/autotest/AutotestTask.h"
#include "engine/core/Handle.h"

#include <any>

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
