#pragma once
// Decoded sound: interleaved 16-bit PCM, its channel count and sample rate. Clips are shared
// between sources (std::shared_ptr) and never change after they are made.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // A clip with a bad channel count or rate holds no samples (length 0); a trailing partial
    // frame is dropped.
    AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples);

    // Samples in -1..1 (clamped), interleaved.
    static std::shared_ptr<AudioClip> fromFloat(std::string name, int channels, int frequency,
                                                std::span<const float> samples);
    // A silent clip of the given length; handy for tests and placeholders.
    static std::shared_ptr<AudioClip> silence(std::string name, float seconds, int frequency = 22050);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames per channel.
    int64_t frames() const { return channels_ > 0 ? static_cast<int64_t>(samples_.size()) / channels_ : 0; }
    // Seconds at pitch 1.
    float length() const;
    const std::vector<int16_t>& pcm16() const { return samples_; }
    // One sample as -1..1; 0 outside the clip.
    float sample(int64_t frame, int channel) const;

private:
    std::string name_;
    int channels_ = 0;
    int frequency_ = 0;
    std::vector<int16_t> samples_;
};

} // namespace engine
