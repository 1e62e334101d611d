#pragma once
// A spinner that holds while the game is paused but ignores the game speed (menu decoration
// that should not slow down with the action).

#include "fx/motion/SpinnerBase.h"

class KJSpinner : public SpinnerBase {
public:
    void start() override;
    void update() override;
};
