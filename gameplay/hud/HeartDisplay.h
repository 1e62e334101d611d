#pragma once
// A heart icon with fill states, for scenes that show health as hearts.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

enum class HeartState {
    empty = 0,
    partial1 = 1,
    partial2 = 2,
    partial3 = 3,
    partial4 = 4,
    full = 5,
    special = 6
};

class HeartDisplay : public engine::Component {
public:
    engine::Handle<engine::GameObject> fullStandard, fullSpecial, emptyStandard, partial1, partial2, partial3,
        partial4;
    HeartState currentState = HeartState::empty;

    void hide();
    void showSpecial();
    void showStandard(float fillvalue);
};
