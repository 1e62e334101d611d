#pragma once
// The sound output behind AudioSource. A device hands out voices: one playing channel each,
// owned by the source that plays through it. Voices may outlive their device object, so a
// back end keeps whatever they need alive on its own.

#include "engine/core/AudioClip.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>

namespace engine {

struct AudioVoiceSettings {
    float gain = 1.0f;  // everything multiplied in: source volume, mixer group, master
    float pitch = 1.0f; // 0 holds the play where it is
    float pan = 0.0f;   // -1 left .. 1 right, used when not spatial
    bool spatial = false;
    Vector3 position; // relative to the listener, used when spatial
    bool loop = false;

    bool operator==(const AudioVoiceSettings& o) const {
        return gain == o.gain && pitch == o.pitch && pan == o.pan && spatial == o.spatial &&
               position.x == o.position.x && position.y == o.position.y && position.z == o.position.z &&
               loop == o.loop;
    }
};

class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    // Stops the voice and attaches another clip (or none).
    virtual void setClip(std::shared_ptr<const AudioClip> clip) = 0;
    virtual void apply(const AudioVoiceSettings& settings) = 0;
    // Starts from the given clip time; without a clip, or with an empty one, nothing plays.
    virtual void play(double fromSeconds) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Stops and rewinds.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isPaused() const = 0;
    // Position in the clip, seconds.
    virtual double time() const = 0;
    virtual void setTime(double seconds) = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string name() const = 0;
    // A fresh voice, or nullptr when every voice of the device is taken.
    virtual std::unique_ptr<AudioVoice> createVoice() = 0;
    // Called once per engine frame with the unscaled frame time.
    virtual void advance(float /*deltaSeconds*/) {}
};

} // namespace engine
