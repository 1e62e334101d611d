// Decoding sound files with libsndfile and playing through OpenAL (on OpenAL Soft's null output).

#include "engine/core/Audio.h"
#include "engine/desktop/OpenALAudioDevice.h"
#include "engine/desktop/SndfileClipLoader.h"
#include "tests/engine/LogRecorder.h"
#include "tests/engine/TempDir.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>
#include <vector>

using namespace engine;
using engine::desktop::OpenALAudioDevice;
using engine::desktop::SndfileClipLoader;

namespace {

// Samples are interleaved, so their number must be a multiple of the channels: 22050 samples in
// stereo become 11025 frames.
void writeSound(const std::string& path, int format, int channels, int rate,
                const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    // A fatal assertion returns from this helper only; the calling test still goes on to its load.
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    sf_writef_float(f, samples.data(),
                    static_cast<sf_count_t>(samples.size() / static_cast<size_t>(channels)));
    sf_close(f);
}

// A sine that peaks at 0.5, so 16-bit PCM holds it without clipping. Around the frames compared,
// neighbouring values differ by more than the WAV tolerance, so reading one frame too early or too
// late shows.
std::vector<float> ramp(size_t n) {
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<float>(std::sin(i * 0.05) * 0.5);
    return v;
}

TEST(SndfileClipLoaderTest, ReadsWavAndOgg) {
    enginetest::TempDir dir;
    struct Case {
        const char* file;
        int format;
        int channels;
        // 16-bit PCM rounds by far less than 1e-3, while Vorbis is lossy and needs the wide 0.1.
        double tolerance;
    };
    for (Case c : {Case{"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1e-3},
                   Case{"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 1e-3},
                   Case{"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 0.1}}) {
        std::vector<float> samples = ramp(static_cast<size_t>(11025 * c.channels));
        writeSound(dir.file(c.file), c.format, c.channels, 22050, samples);
        auto clip = SndfileClipLoader().load(dir.file(c.file));
        ASSERT_TRUE(clip) << c.file;
        EXPECT_EQ(clip->channels(), c.channels) << c.file;
        EXPECT_EQ(clip->frequency(), 22050);
        // 11025 frames at 22050 Hz last half a second, whatever the channel count.
        EXPECT_NEAR(clip->length(), 0.5f, 0.01f) << c.file;
        // Frame 100 of channel 0 sits at interleaved index 100 in mono and 200 in stereo.
        EXPECT_NEAR(clip->sample(100, 0), samples[100 * static_cast<size_t>(c.channels)], c.tolerance)
            << c.file;
    }
}

TEST(SndfileClipLoaderTest, MixesManyChannelsDownToMono) {
    enginetest::TempDir dir;
    std::vector<float> samples;
    for (int f = 0; f < 100; ++f)
        for (float s : {0.4f, 0.2f, 0.0f, -0.2f})
            samples.push_back(s);
    writeSound(dir.file("quad.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4, 8000, samples);
    auto clip = SndfileClipLoader().load(dir.file("quad.wav"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frames(), 100);
    // The mean of the four channels is (0.4 + 0.2 + 0.0 - 0.2) / 4 = 0.1; their sum, or the first
    // channel alone, would give 0.4.
    EXPECT_NEAR(clip->sample(10, 0), 0.1f, 1e-3f);
}

TEST(SndfileClipLoaderTest, UnreadableFilesGiveNoneAndAWarning) {
    enginetest::TempDir dir;
    std::ofstream(dir.file("junk.wav")) << "this is not a sound";
    // Must exist before the loads, so that it hears one warning for the file that is no sound and
    // one for the file that is absent.
    enginetest::LogRecorder log;
    EXPECT_EQ(SndfileClipLoader().load(dir.file("junk.wav")), nullptr);
    EXPECT_EQ(SndfileClipLoader().load(dir.file("absent.ogg")), nullptr);
    EXPECT_EQ(log.count(LogType::Warning), 2);
    EXPECT_TRUE(log.contains(LogType::Warning, "junk.wav"));
}

TEST(SndfileClipLoaderTest, ShippedSoundsAllLoad) {
    // Every file in data/sounds/ must decode: a broken one would play nothing in the game.
    int count = 0;
    for (auto& entry : std::filesystem::directory_iterator(std::string(SNORVY_SOURCE_DATA_DIR) + "/sounds")) {
        if (entry.path().extension() != ".wav") continue;
        auto clip = SndfileClipLoader().load(entry.path().string());
        ASSERT_TRUE(clip) << entry.path();
        EXPECT_GT(clip->length(), 0.02f) << entry.path();
        ++count;
    }
    // Without a lower bound the test would pass on a folder with no WAV files, since the loop
    // would check nothing.
    EXPECT_GE(count, 12);
}

class OpenALTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Room for two voices, the limit that VoicesRunOutAndComeBack counts on.
        device_ = OpenALAudioDevice::open(2);
        // Skipping here also skips the test body, so the tests use device_ without a null check.
        if (!device_) GTEST_SKIP() << "OpenAL Soft's null output is not available";
    }
    std::unique_ptr<OpenALAudioDevice> device_;
};

TEST_F(OpenALTest, VoicePlaysPausesAndStops) {
    auto clip = AudioClip::silence("long", 5.0f);
    auto voice = device_->createVoice();
    ASSERT_TRUE(voice);
    voice->setClip(clip);
    voice->apply({});
    // Starts 1.5 seconds into the clip. The five-second length leaves plenty to play, so the voice
    // does not end by itself during the checks.
    voice->play(1.5);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_GE(voice->time(), 1.4);
    voice->pause();
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_TRUE(voice->isPaused());
    voice->resume();
    EXPECT_TRUE(voice->isPlaying());
    voice->stop();
    // Stopped differs from paused: both flags are false and the position is back at the start.
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_FALSE(voice->isPaused());
    EXPECT_NEAR(voice->time(), 0.0, 1e-6);
}

TEST_F(OpenALTest, ShortClipEndsByItselfAndLoopsDoNot) {
    auto clip = AudioClip::silence("short", 0.05f);
    auto once = device_->createVoice();
    auto looping = device_->createVoice();
    AudioVoiceSettings loop;
    loop.loop = true;
    AudioVoiceSettings fast;
    // At double pitch the 0.05 second clip is over in about 0.025 seconds.
    fast.pitch = 2.0f;
    for (auto* v : {once.get(), looping.get()})
        v->setClip(clip);
    once->apply(fast);
    looping->apply(loop);
    once->play(0);
    looping->play(0);
    // Waits at most about half a second and leaves as soon as the clip ends. The looping voice has
    // by then normally passed its own end too.
    for (int i = 0; i < 50 && once->isPlaying(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
}

TEST_F(OpenALTest, VoicesRunOutAndComeBack) {
    auto a = device_->createVoice();
    auto b = device_->createVoice();
    EXPECT_TRUE(a && b);
    EXPECT_EQ(device_->createVoice(), nullptr);
    // Destroying a voice gives its place back to the device, so the next request succeeds.
    a.reset();
    EXPECT_NE(device_->createVoice(), nullptr);
}

TEST_F(OpenALTest, EmptyClipPlaysNothingAndVoicesMayOutliveTheDevice) {
    auto voice = device_->createVoice();
    voice->setClip(AudioClip::silence("empty", 0.0f));
    voice->play(0);
    EXPECT_FALSE(voice->isPlaying());
    voice->setClip(AudioClip::silence("one", 1.0f));
    voice->play(0);
    // Drops only the fixture's pointer; the voice must keep what it plays on alive.
    device_.reset();
    EXPECT_TRUE(voice->isPlaying());
    voice.reset(); // closes the device now
}

TEST(DesktopAudioTest, InstallFallsBackToTheNullDeviceWithAnInfoLine) {
    enginetest::LogRecorder log;
    EXPECT_FALSE(engine::desktop::installDesktopAudio(false));
    EXPECT_FALSE(Audio::hasRealDevice());
    EXPECT_EQ(Audio::device().name(), "null");
    EXPECT_TRUE(log.contains(LogType::Info, "null device"));
    // The loader is in place either way, so clip lengths stay right on the null device.
    EXPECT_TRUE(Audio::loadClip("sounds/coin.wav"));
    // Audio is reached through static calls, so its state would otherwise carry over into later
    // tests in the process.
    Audio::shutdown();
}

} // namespace
