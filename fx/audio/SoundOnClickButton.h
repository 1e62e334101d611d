#pragma once
// Plays its key when the button of its object is clicked while it can be pressed. An object
// without a button is reported once and the component stays disabled.

#include "engine/core/Handle.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/EventHandlers.h"
#include "fx/audio/SoundEventPlayer.h"

class SoundOnClickButton : public SoundEventPlayer, public engine::PointerClickHandler {
public:
    engine::Handle<engine::Button> myButton;

    void start() override;
    void onPointerClick(engine::PointerEventData& event) override;
};
