#pragma once
// The game flow's start-up: what runs right before the boot chain (preBoot), when the chain has
// finished (gameStartAfterLoad) and one frame later (finalBootStep).

#include "engine/core/Component.h"

class GameFlowController : public engine::Component {
public:
    void preBoot();
    void gameStartAfterLoad();
    void finalBootStep();
    // Resumes an unfinished first run; true when it showed a screen.
    bool handleFirstPlaythrough();
    // The title and character screen.
    void startGame();

private:
    void finalBootContinuation();
};
