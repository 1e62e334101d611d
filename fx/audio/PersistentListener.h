#pragma once
// Keeps one audio listener alive across scene loads; the sound pool and the pan points live
// under it. A second one destroys its own object as soon as it is made.

#include "engine/core/AudioListener.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PersistentListener : public engine::Component {
public:
    engine::Handle<engine::AudioListener> listener;

    void awake() override;
};
