#pragma once
// Holds the scene's audio listener so that it can be switched on once the sound is ready.

#include "engine/core/AudioListener.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SoundControllerParent : public engine::Component {
public:
    engine::Handle<engine::AudioListener> theListener;

    void enableListener();
};
