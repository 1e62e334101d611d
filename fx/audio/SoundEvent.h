#pragma once
// The unit game code asks for by key: a set of clip variants, an output group, a loop flag and
// three curves from which each play draws its pitch, volume and pan at random points.

#include "engine/core/AnimationCurve.h"
#include "engine/core/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

class AudioSourceController;

class SoundEvent {
public:
    SoundEvent() = default;
    explicit SoundEvent(std::string key) : eventKey(std::move(key)) {}
    virtual ~SoundEvent() = default;
    SoundEvent(const SoundEvent&) = default;
    SoundEvent& operator=(const SoundEvent&) = default;

    // A flat curve over 0..1 that repeats back and forth outside it, so any sample point gives v.
    static engine::AnimationCurve flatCurve(float value);

    std::string eventKey = "theNoise";
    std::vector<std::shared_ptr<engine::AudioClip>> clipList;
    engine::AnimationCurve pitch = flatCurve(1.0f);
    engine::AnimationCurve volume = flatCurve(1.0f);
    engine::AnimationCurve pan = flatCurve(0.0f);
    std::string mixingGroup; // engine mixer group by name; empty plays ungrouped
    bool loops = false;

    virtual float pitchValue() const;
    virtual float volumeValue() const;
    virtual float panValue() const;
    virtual std::shared_ptr<engine::AudioClip> clip() const;
    virtual void playOnSourceWithVolume(AudioSourceController* sourceController, float masterVolume,
                                        engine::Transform* location) const;
};
