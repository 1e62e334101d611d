#pragma once
// The engine's audio service: the output device, the clip loader and its cache, the mixer
// groups, the master volume, and the per-frame advance of the device.
//
// Without a device set, a NullAudioDevice is used. The device advances once per engine frame,
// from the update of the first active AudioSource or AudioListener of that frame, so the engine
// loop needs no audio phase: with no active source nothing is playing anyway.
//
// Voices are limited; when the device has none left, a play takes the voice of the least
// important playing source (largest priority number) if it is less important than the new one.

#include "engine/core/AudioClip.h"
#include "engine/core/AudioClipLoader.h"
#include "engine/core/AudioDevice.h"
#include "engine/core/AudioMixer.h"

#include <memory>
#include <string_view>

namespace engine {

class AudioSource;
class AudioListener;

class Audio {
public:
    static AudioDevice& device();
    // Sources that hold voices of the old device are stopped first. nullptr installs the null device.
    static void setDevice(std::unique_ptr<AudioDevice> device);
    static bool hasRealDevice();

    static void setClipLoader(std::unique_ptr<AudioClipLoader> loader);
    // A path relative to the data folder (e.g. "sounds/coin.wav") or absolute. Loaded clips are
    // cached by path; a failure gives nullptr and is retried on the next call.
    static std::shared_ptr<AudioClip> loadClip(std::string_view path);
    static void clearClipCache();

    static AudioMixer& mixer();
    // Multiplies every source; 0..1.
    static float masterVolume();
    static void setMasterVolume(float volume);

    // Advances the device by this frame's unscaled time; further calls in the same frame do nothing.
    static void advanceFrame();

    // Stops every source, then drops the device, the loader, the cache, the mixer groups and the
    // master volume. Tests call it between cases.
    static void shutdown();

    // Used by AudioSource and AudioListener.
    static std::unique_ptr<AudioVoice> acquireVoice(AudioSource& source);
    static void addSource(AudioSource* source);
    static void removeSource(AudioSource* source);
    static void listenerEnabled(AudioListener* listener);
    static void listenerDisabled(AudioListener* listener);
    static AudioListener* activeListener();

private:
    static void dropAllVoices();
};

} // namespace engine
