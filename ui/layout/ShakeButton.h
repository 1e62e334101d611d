#pragma once
// The settings toggle for camera shake: shows one of two state objects and flips the setting
// when pressed (its click is wired to buttonWasPressed by scene data).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class ShakeButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> shakeIsOn;
    engine::Handle<engine::GameObject> shakeIsOff;

    ShakeButton();
    void onEnable() override;

    void updateDisplay();
    void buttonWasPressed();
};
