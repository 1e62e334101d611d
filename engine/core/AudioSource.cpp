/*
 * Turns settings and play requests into calls on a voice borrowed from Audio. play acquires the
 * voice, the setters and update push changed settings through syncVoice, and dropVoice gives it up
 * once the play has ended or the source is disabled or destroyed. Without a voice the source only
 * remembers its settings and pendingTime_, which the next play uses.
 */
#include "engine/core/AudioSource.h"

#include "engine/core/Audio.h"
#include "engine/core/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool finite(float v) {
    return std::isfinite(v);
}
} // namespace

AudioSource::AudioSource() {
    Audio::addSource(this);
}

AudioSource::~AudioSource() {
    voice_.reset();
    Audio::removeSource(this);
}

// Setting the same clip again leaves a running play alone. A different one also forgets the
// pending start time, which was chosen for the old clip.
void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    pendingTime_ = 0.0;
    if (voice_) voice_->setClip(clip_);
}

void AudioSource::setVolume(float volume) {
    if (!finite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    syncVoice();
}

void AudioSource::setPitch(float pitch) {
    if (!finite(pitch)) return;
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
    syncVoice();
}

void AudioSource::setPanStereo(float pan) {
    if (!finite(pan)) return;
    pan_ = std::clamp(pan, -1.0f, 1.0f);
    syncVoice();
}

void AudioSource::setSpatialBlend(float blend) {
    if (!finite(blend)) return;
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
    syncVoice();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    syncVoice();
}

// Needs no syncVoice, as the priority is not among the settings that voiceSettings fills in.
void AudioSource::setPriority(int priority) {
    priority_ = std::clamp(priority, 0, 256);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    syncVoice();
}

void AudioSource::setOutputAudioMixerGroup(std::string_view group) {
    mixerGroup_ = std::string(group);
    syncVoice();
}

AudioVoiceSettings AudioSource::voiceSettings() const {
    AudioVoiceSettings s;
    // With volume 0.5, group 0.5 and master 0.8 the gain is 0.2. Mute gives 0 but keeps volume_
    // for later.
    s.gain = mute_ ? 0.0f : volume_ * Audio::mixer().volume(mixerGroup_) * Audio::masterVolume();
    s.pitch = pitch_;
    s.pan = pan_;
    s.loop = loop_;
    s.spatial = spatialBlend_ > 0.0f;
    if (s.spatial && transform() != nullptr) {
        Vector3 ears{0, 0, 0};
        // Without an active listener the ears stay at the world origin.
        if (AudioListener* l = Audio::activeListener(); l && l->transform())
            ears = l->transform()->position();
        s.position = transform()->position() - ears;
    }
    return s;
}

void AudioSource::syncVoice() {
    if (!voice_) return;
    AudioVoiceSettings s = voiceSettings();
    // update comes through here every frame, so the voice is told only of real changes, such as a
    // moved listener or a new master volume.
    if (s == applied_) return;
    applied_ = s;
    voice_->apply(s);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("[AudioSource] Can not play a disabled audio source", this);
        return;
    }
    if (!clip_) return;
    if (!voice_) {
        voice_ = Audio::acquireVoice(*this);
        if (!voice_) return; // every voice is busy with something more important
        voice_->setClip(clip_);
        // A new voice gets its settings unconditionally, because syncVoice would skip them if they
        // happened to equal the default applied_.
        applied_ = voiceSettings();
        voice_->apply(applied_);
    } else {
        syncVoice();
    }
    voice_->play(pendingTime_);
    // A pending time counts for one play only; the next one starts at the beginning again.
    pendingTime_ = 0.0;
}

void AudioSource::stop() {
    pendingTime_ = 0.0;
    if (voice_) voice_->stop();
}

void AudioSource::pause() {
    if (voice_) voice_->pause();
}

void AudioSource::unPause() {
    if (voice_ && voice_->isPaused()) voice_->resume();
}

bool AudioSource::isPlaying() const {
    return voice_ && voice_->isPlaying();
}

bool AudioSource::isPaused() const {
    return voice_ && voice_->isPaused();
}

float AudioSource::time() const {
    if (voice_ && (voice_->isPlaying() || voice_->isPaused())) return static_cast<float>(voice_->time());
    return static_cast<float>(pendingTime_);
}

void AudioSource::setTime(float seconds) {
    if (!finite(seconds)) return;
    double length = clip_ ? clip_->length() : 0.0;
    // With no clip the length is 0 and so is the time; in a 2-second clip, 5 becomes 2 and -1
    // becomes 0.
    double t = std::clamp(static_cast<double>(seconds), 0.0, length);
    if (voice_ && (voice_->isPlaying() || voice_->isPaused()))
        voice_->setTime(t);
    else
        pendingTime_ = t;
}

void AudioSource::dropVoice() {
    if (!voice_) return;
    voice_->stop();
    voice_.reset();
    applied_ = {};
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
    pendingTime_ = 0.0;
    dropVoice();
}

void AudioSource::onDestroy() {
    dropVoice();
}

void AudioSource::update() {
    Audio::advanceFrame();
    if (!voice_) return;
    // A paused voice is kept, since it holds the position unPause goes on from.
    if (!voice_->isPlaying() && !voice_->isPaused()) {
        dropVoice(); // finished: the voice goes back to the device
        return;
    }
    syncVoice();
}

} // namespace engine
