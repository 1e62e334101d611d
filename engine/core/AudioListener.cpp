/*
 * Passes everything on to Audio: the volume is the shared master volume, enabling and disabling
 * report this listener, and update advances the frame.
 */
#include "engine/core/AudioListener.h"

#include "engine/core/Audio.h"

namespace engine {

float AudioListener::volume() {
    return Audio::masterVolume();
}
void AudioListener::setVolume(float volume) {
    Audio::setMasterVolume(volume);
}

void AudioListener::onEnable() {
    Audio::listenerEnabled(this);
}
void AudioListener::onDisable() {
    Audio::listenerDisabled(this);
}
void AudioListener::update() {
    Audio::advanceFrame();
}

} // namespace engine
