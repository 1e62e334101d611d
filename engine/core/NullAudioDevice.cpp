/*
 * Runs silent voices on a frame-driven clock. The device and its voices share one State: a voice
 * adds its own pointer to the list when built and takes it out when destroyed, so the length of
 * the list is the number of voices in use. The device's advance() passes the frame's time to the
 * listed voices, which move, wrap or end their plays.
 */
#include "engine/core/NullAudioDevice.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

class NullVoice;

struct NullAudioDevice::State {
    std::vector<NullVoice*> voices;
};

class NullVoice : public AudioVoice {
public:
    explicit NullVoice(std::shared_ptr<NullAudioDevice::State> state) : state_(std::move(state)) {
        state_->voices.push_back(this);
    }
    ~NullVoice() override { std::erase(state_->voices, this); }

    void setClip(std::shared_ptr<const AudioClip> clip) override {
        // Stopping first keeps the rule that a playing voice has a clip longer than zero, which
        // advance() relies on when it reads clip_ unchecked.
        stop();
        clip_ = std::move(clip);
    }
    void apply(const AudioVoiceSettings& settings) override { settings_ = settings; }
    void play(double fromSeconds) override {
        double length = clip_ ? clip_->length() : 0.0;
        paused_ = false;
        if (length <= 0.0) {
            playing_ = false;
            time_ = 0.0;
            return;
        }
        playing_ = true;
        time_ = std::clamp(fromSeconds, 0.0, length);
        startedFrame_ = Time::frameCount();
    }
    void pause() override {
        if (playing_) paused_ = true;
    }
    void resume() override {
        if (paused_) {
            paused_ = false;
            // Resuming counts as a start, so the frame in which it happens adds no time.
            startedFrame_ = Time::frameCount();
        }
    }
    void stop() override {
        playing_ = false;
        paused_ = false;
        time_ = 0.0;
    }
    bool isPlaying() const override { return playing_ && !paused_; }
    bool isPaused() const override { return playing_ && paused_; }
    double time() const override { return time_; }
    void setTime(double seconds) override {
        double length = clip_ ? clip_->length() : 0.0;
        time_ = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, length);
    }

    void advance(double dt) {
        if (!isPlaying() || startedFrame_ == Time::frameCount()) return;
        double length = clip_->length();
        time_ += dt * std::max(0.0f, settings_.pitch);
        if (time_ < length) return;
        if (settings_.loop) {
            // With length 10, time 9.5, dt 0.5 and pitch 2 the clock reaches 10.5 and wraps to
            // 0.5; without loop the voice stops at 0.
            time_ = std::fmod(time_, length);
        } else {
            playing_ = false;
            time_ = 0.0;
        }
    }

private:
    // Shared ownership lets a voice outlive the device and still take itself off the list.
    std::shared_ptr<NullAudioDevice::State> state_;
    std::shared_ptr<const AudioClip> clip_;
    AudioVoiceSettings settings_;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    uint64_t startedFrame_ = 0;
};

NullAudioDevice::NullAudioDevice(int maxVoices)
    : maxVoices_(std::max(1, maxVoices)), state_(std::make_shared<State>()) {}

NullAudioDevice::~NullAudioDevice() = default;

std::unique_ptr<AudioVoice> NullAudioDevice::createVoice() {
    if (voicesInUse() >= maxVoices_) return nullptr;
    return std::make_unique<NullVoice>(state_);
}

int NullAudioDevice::voicesInUse() const {
    return static_cast<int>(state_->voices.size());
}

void NullAudioDevice::advance(float deltaSeconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(deltaSeconds > 0.0f)) return;
    auto voices = state_->voices;
    for (NullVoice* v : voices)
        v->advance(deltaSeconds);
}

} // namespace engine
