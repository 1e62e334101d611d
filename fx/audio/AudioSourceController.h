#pragma once
// One pooled audio source of the sound controller. It remembers the key it last played (so the
// controller can count plays per key and keep music apart) and when it started, and it fades and
// ducks its own volume with routines that run on this component.

#include "engine/core/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Transform;
}

class AudioSourceController : public engine::Component {
public:
    engine::Handle<engine::AudioSource> mySource;
    float saveVolume = 1.0f;

    // Whether playClip may start the source.
    bool SoundIsOn = false;
    // The event key last played here, exactly as the library writes it; "" when free.
    std::string CurrentKey;
    // Game time of the last start; -1 before any.
    float StartTime = -1.0f;

    void awake() override;

    // Places the source at location (at its parent, the listener, when none), sets it up and
    // starts it when SoundIsOn.
    void playClip(std::shared_ptr<engine::AudioClip> theClip, float volume, float pitch, float pan,
                  bool loops, std::string_view mixerGroup, std::string_view eventKey,
                  engine::Transform* location);

    // Cancels any fade or duck running here first.
    void fadeTo(float finalVolume, float time, std::function<void()> fadeComplete = nullptr);
    void duckToVolume(float finalVolume);
    void unDuck();

    bool isPlaying() const;
    void stopSource();
    // From the clip's beginning, whatever SoundIsOn says.
    void restartSource();
    float clipLength() const;

    float volume() const;
    void setVolume(float volume);

private:
    // The duck still running, so that a quick return to full volume can stop it first.
    engine::RoutineHandle duckRoutine;
};
