/*
 * Holds no switch state of its own: enabling and pressing both read it from SoundController, so a
 * change made elsewhere shows at the next enable.
 */
#pragma once
// The sound-effects switch of the options screen.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class SoundButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> soundIsOn;
    engine::Handle<engine::GameObject> soundIsOff;

    void onEnable() override { updateDisplay(); }
    void buttonWasPressed();
    void updateDisplay();
};
