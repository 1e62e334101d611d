/*
 * start() looks the button up once and onPointerClick() asks it at each click, so whether it can
 * be pressed is judged at that moment, and a null button plays nothing.
 */
#include "fx/audio/SoundOnClickButton.h"

#include "engine/core/GameObject.h"
#include "foundation/log/TDebug.h"
#include "fx/audio/SoundController.h"

void SoundOnClickButton::start() {
    myButton = getComponent<engine::Button>();
    if (!myButton) {
        TDebug::LogError("[SoundOnClickButton] Could not find a Button component on '" +
                             gameObject()->name() + "'",
                         gameObject());
        setEnabled(false);
    }
}

void SoundOnClickButton::onPointerClick(engine::PointerEventData&) {
    engine::Button* button = myButton.get();
    if (button == nullptr || !button->interactable()) return;
    SoundController::playSoundEvent(soundKey, nullptr);
}
