/*
 * Drives one engine audio source: playClip configures and starts it, while fades and ducks move
 * its volume over time with lerp routines started on this component. The routines share that one
 * volume, so fadeTo cancels earlier ones, and duckToVolume saves the level that unDuck later
 * returns to. Their callbacks hold a Handle and check it at each step instead of trusting a raw
 * pointer to outlive the routine. Without a source, the queries report false or 0.
 */
#include "fx/audio/AudioSourceController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/timing/AnimationHelper.h"

void AudioSourceController::awake() {
    if (!mySource) mySource = getComponent<engine::AudioSource>();
}

void AudioSourceController::playClip(std::shared_ptr<engine::AudioClip> theClip, float volume, float pitch,
                                     float pan, bool loops, std::string_view mixerGroup,
                                     std::string_view eventKey, engine::Transform* location) {
    engine::AudioSource* source = mySource.get();
    if (source == nullptr) return;
    // With neither a location nor a parent, the position from the previous play remains.
    if (location != nullptr) {
        transform()->setPosition(location->position());
    } else if (engine::GameObject* parent = gameObject()->parent()) {
        transform()->setPosition(parent->transform()->position());
    }
    // Stopped first, so that the previous sound is not heard with the new pitch, pan or volume.
    source->stop();
    source->setPitch(pitch);
    source->setPanStereo(pan);
    source->setClip(std::move(theClip));
    source->setLoop(loops);
    source->setVolume(volume);
    source->setOutputAudioMixerGroup(mixerGroup);
    // Recorded even when SoundIsOn is false, so a silent source can carry a key; StartTime changes
    // only on a real start.
    CurrentKey = std::string(eventKey);
    if (SoundIsOn) {
        source->play();
        StartTime = engine::Time::time();
    }
}

void AudioSourceController::fadeTo(float finalVolume, float time, std::function<void()> fadeComplete) {
    // Must come before the volume is read: the new fade then begins at the level where the
    // cancelled one left off, and no older routine keeps writing the volume.
    stopAllRoutines();
    const float start = volume();
    engine::Handle<AudioSourceController> self(this);
    // Fading from 0.8 to 0.2, a step with t = 0.5 sets the volume to 0.5.
    AnimationHelper::lerpMe(
        this, time,
        [self, start, finalVolume](float t) {
            if (AudioSourceController* me = self.get())
                me->setVolume(AnimationHelper::lerpNoClamp(start, finalVolume, t));
        },
        [fadeComplete = std::move(fadeComplete)] {
            if (fadeComplete) fadeComplete();
        });
}

void AudioSourceController::duckToVolume(float finalVolume) {
    // Read before the lerp starts lowering the volume: ducking from 0.8 to 0 leaves 0.8 here for
    // unDuck.
    saveVolume = volume();
    if (!isPlaying()) return;
    const float start = saveVolume;
    engine::Handle<AudioSourceController> self(this);
    duckRoutine = AnimationHelper::lerpMe(this, 0.2f, [self, start, finalVolume](float t) {
        if (AudioSourceController* me = self.get())
            me->setVolume(AnimationHelper::lerpNoClamp(start, finalVolume, t));
    });
}

void AudioSourceController::unDuck() {
    // An ad over within the duck's 0.2 s would otherwise be pulled back to silence by it.
    if (duckRoutine) stopRoutine(duckRoutine);
    // Dropping the handle keeps a later unDuck from stopping the same routine again.
    duckRoutine = {};
    if (!isPlaying()) return;
    // The return starts at the present volume, not at the duck's goal: a duck interrupted at 0.3
    // climbs from 0.3 without a jump.
    const float start = volume();
    const float target = saveVolume;
    engine::Handle<AudioSourceController> self(this);
    AnimationHelper::lerpMe(this, 0.1f, [self, start, target](float t) {
        if (AudioSourceController* me = self.get())
            me->setVolume(AnimationHelper::lerpNoClamp(start, target, t));
    });
}

bool AudioSourceController::isPlaying() const {
    const engine::AudioSource* source = mySource.get();
    return source != nullptr && source->isPlaying();
}

void AudioSourceController::stopSource() {
    if (engine::AudioSource* source = mySource.get()) source->stop();
}

void AudioSourceController::restartSource() {
    engine::AudioSource* source = mySource.get();
    if (source == nullptr) return;
    // Key, clip, settings and StartTime stay as the last playClip left them.
    source->stop();
    source->play();
}

float AudioSourceController::clipLength() const {
    const engine::AudioSource* source = mySource.get();
    // A missing source and a missing clip both give 0.
    return source != nullptr && source->clip() ? source->clip()->length() : 0.0f;
}

float AudioSourceController::volume() const {
    const engine::AudioSource* source = mySource.get();
    return source != nullptr ? source->volume() : 0.0f;
}

void AudioSourceController::setVolume(float value) {
    if (engine::AudioSource* source = mySource.get()) source->setVolume(value);
}
