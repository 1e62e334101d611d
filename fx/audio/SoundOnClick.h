#pragma once
// Plays its key when its UI element is clicked.

#include "engine/core/ui/EventHandlers.h"
#include "fx/audio/SoundEventPlayer.h"

class SoundOnClick : public SoundEventPlayer, public engine::PointerClickHandler {
public:
    void onPointerClick(engine::PointerEventData& event) override;
};
