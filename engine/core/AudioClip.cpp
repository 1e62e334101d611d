/*
 * Builds 16-bit clips from PCM, floats or silence, and answers length and sample queries. The
 * factories end in the constructor, so its checks cover them too; a rejected format leaves zero
 * channels, which the queries read as an empty clip.
 */
#include "engine/core/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// OpenAL and the sound files never need more; anything else is a broken header.
constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 384000;
} // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples)
    : name_(std::move(name)) {
    if (channels < 1 || channels > kMaxChannels || frequency < 1 || frequency > kMaxFrequency) return;
    channels_ = channels;
    frequency_ = frequency;
    samples_ = std::move(samples);
    // Needs the channel count already checked as nonzero. Seven stereo samples become six, so
    // every frame is complete.
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::fromFloat(std::string name, int channels, int frequency,
                                                std::span<const float> samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Has to precede the clamp, which lets NaN through to lround.
        if (!(s == s)) s = 0.0f; // NaN
        s = std::clamp(s, -1.0f, 1.0f);
        return static_cast<int16_t>(std::lround(s * 32767.0f));
    });
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::silence(std::string name, float seconds, int frequency) {
    // Half a second at 22050 gives 11025 frames; a negative or NaN duration gives none.
    size_t frames = seconds > 0 && frequency > 0 ? static_cast<size_t>(std::lround(seconds * frequency)) : 0;
    return std::make_shared<AudioClip>(std::move(name), 1, frequency, std::vector<int16_t>(frames, 0));
}

float AudioClip::length() const {
    return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames()) / frequency_) : 0.0f;
}

float AudioClip::sample(int64_t frame, int channel) const {
    if (frame < 0 || frame >= frames() || channel < 0 || channel >= channels_) return 0.0f;
    // Dividing by 32768 maps -32768 to exactly -1, while a float of 1 stored as 32767 reads back
    // just under 1.
    return samples_[static_cast<size_t>(frame * channels_ + channel)] / 32768.0f;
}

} // namespace engine
