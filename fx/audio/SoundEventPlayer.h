#pragma once
// Plays a configured key without code: on request, or when a particle effect sends "playSound".

#include "engine/core/Component.h"

#include <string>

class SoundEventPlayer : public engine::Component {
public:
    SoundEventPlayer();

    std::string soundKey;

    void playSound();
};
