/*
 * Holds the two objects that stand for music on and off, and refreshes them on enable and after a
 * press.
 */
#pragma once
// The music switch of the options screen.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class MusicButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> musicIsOn;
    engine::Handle<engine::GameObject> musicIsOff;

    // The setting may have changed while this was disabled.
    void onEnable() override { updateDisplay(); }
    void buttonWasPressed();
    void updateDisplay();
};
