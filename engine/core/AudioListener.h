#pragma once
// The ears of the scene; there should be exactly one enabled. Spatial sources are placed
// relative to its world position (2D: rotation is ignored). Its update also advances the audio
// device once per frame (see Audio.h).

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    // The master volume of every source (Audio::masterVolume).
    static float volume();
    static void setVolume(float volume);

    void onEnable() override;
    void onDisable() override;
    void update() override;
};

} // namespace engine
