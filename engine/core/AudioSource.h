#pragma once
// Plays one clip at a time through a voice of the audio device.
//
// - Volume 0..1, pitch 0..3 (0 holds the play), stereo pan -1..1, spatial blend 0..1: above 0
//   the sound is placed by the source's world position relative to the listener instead of by
//   the pan. Priority 0 (most important) .. 256 (least), 128 by default.
// - play() restarts from the beginning (or from a time set while stopped); pause() and unPause()
//   keep the position; stop() rewinds. A play ends by itself unless it loops.
// - A disabled source, or one on an inactive object, stops and refuses to play.
// - With playOnAwake (the default) a source with a clip starts whenever it becomes enabled.

#include "engine/core/AudioDevice.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the current play.
    void setClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    float panStereo() const { return pan_; }
    void setPanStereo(float pan);
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    int priority() const { return priority_; }
    void setPriority(int priority);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    const std::string& outputAudioMixerGroup() const { return mixerGroup_; }
    void setOutputAudioMixerGroup(std::string_view group);

    void play();
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip.
    float time() const;
    void setTime(float seconds);

    // What the voice is told: the product of the volumes, the pan or the relative position.
    AudioVoiceSettings voiceSettings() const;
    bool hasVoice() const { return voice_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

private:
    friend class Audio;
    // Stops and gives the voice back (device change, stolen by a more important source).
    void dropVoice();
    void syncVoice();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float pan_ = 0.0f;
    float spatialBlend_ = 0.0f;
    bool loop_ = false;
    int priority_ = 128;
    bool mute_ = false;
    bool playOnAwake_ = true;
    std::string mixerGroup_;
    double pendingTime_ = 0.0; // set while stopped; the next play starts there

    std::unique_ptr<AudioVoice> voice_;
    AudioVoiceSettings applied_;
};

} // namespace engine
