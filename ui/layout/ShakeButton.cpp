/*
 * Shows one of two objects to match the shake setting, which is read afresh on enabling and after
 * each press, so the button holds no copy that could go stale.
 */
#include "ui/layout/ShakeButton.h"

#include "engine/core/GameObject.h"
#include "ui/layout/ShakeSetting.h"

ShakeButton::ShakeButton() {
    handle("buttonWasPressed", &ShakeButton::buttonWasPressed);
}

void ShakeButton::onEnable() {
    updateDisplay();
}

void ShakeButton::updateDisplay() {
    const bool on = ShakeSetting::isShakeOn();
    if (engine::GameObject* o = shakeIsOn.get()) o->setActive(on);
    if (engine::GameObject* o = shakeIsOff.get()) o->setActive(!on);
}

void ShakeButton::buttonWasPressed() {
    ShakeSetting::toggleShake();
    updateDisplay();
}
