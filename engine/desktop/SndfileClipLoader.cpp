/*
 * Turns one sound file into an AudioClip named after the file's stem: load opens it through
 * libsndfile, refuses header values out of range, reads 16-bit samples and averages anything
 * beyond stereo into one channel. Unreadable or unusable files are logged and give a null pointer,
 * so callers must check the result.
 */
#include "engine/desktop/SndfileClipLoader.h"

#include "engine/core/Log.h"

#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine::desktop {
namespace {
// Ten minutes of stereo at 48 kHz: no clip of the game comes near it; a larger count is a broken file.
constexpr sf_count_t kMaxFrames = 48000LL * 600;

struct SndfileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
} // namespace

std::shared_ptr<AudioClip> SndfileClipLoader::load(const std::string& path) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        Log::warning("[Audio] Cannot read sound file '" + path + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    // Checked before the buffer is sized from these header fields, so that their product stays
    // bounded and not negative.
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1 || info.samplerate > 384000 ||
        info.frames < 0 || info.frames > kMaxFrames) {
        Log::warning("[Audio] Sound file '" + path + "' has an unusable format (" +
                     std::to_string(info.channels) + " channels, " + std::to_string(info.samplerate) +
                     " Hz, " + std::to_string(info.frames) + " frames).");
        return nullptr;
    }
    std::vector<int16_t> pcm(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    sf_count_t read = sf_readf_short(file.get(), pcm.data(), info.frames);
    if (read < 0) read = 0;
    // Keeps just the whole frames that arrived: 1000 promised and 600 read in stereo leave 1200
    // samples.
    pcm.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    if (read < info.frames)
        Log::warning("[Audio] Sound file '" + path + "' is shorter than its header says; " +
                     std::to_string(read) + " of " + std::to_string(info.frames) + " frames read.");

    int channels = info.channels;
    if (channels > 2) {
        std::vector<int16_t> mono(static_cast<size_t>(read));
        for (size_t f = 0; f < mono.size(); ++f) {
            // An int holds the sum of up to 8 samples, and dividing by the count brings it back
            // into 16 bits. Six channels summing to 900 give 150.
            int sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += pcm[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            mono[f] = static_cast<int16_t>(sum / channels);
        }
        pcm = std::move(mono);
        channels = 1;
    }
    std::string name = std::filesystem::path(path).stem().string();
    return std::make_shared<AudioClip>(std::move(name), channels, info.samplerate, std::move(pcm));
}

} // namespace engine::desktop
