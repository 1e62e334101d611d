// Sources on the null device: the virtual clock, pitch, loops, stop/pause, voice limits.

#include "engine/core/Audio.h"
#include "engine/core/AudioListener.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/NullAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/engine/LogRecorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>

using namespace engine;

namespace {

// Playback state is checked once per step, so the timing tolerances below are written as multiples
// of this frame length.
constexpr float kFrame = 1.0f / 60.0f;

class AudioTest : public ::testing::Test {
protected:
    // The leading shutdown gives each test a fresh audio state, whatever ran before it. The raw
    // pointer must be taken before the move, because the unique_ptr is empty afterwards and Audio
    // owns the device.
    void SetUp() override {
        Audio::shutdown();
        auto device = std::make_unique<NullAudioDevice>(4);
        device_ = device.get();
        Audio::setDevice(std::move(device));
        engine_.scenes().registerScene("audio", [](Scene&) {});
        engine_.scenes().loadScene("audio");
        GameObject* ears = GameObject::create("Listener");
        ears->addComponent<AudioListener>();
    }
    // The fixture is destroyed after this runs, so engine_ and its objects still exist while audio
    // shuts down.
    void TearDown() override { Audio::shutdown(); }

    // Play-on-awake is switched off so that each test decides when playback begins. The clip may
    // be null, which the tests for refused plays and clamped settings use.
    AudioSource* source(std::shared_ptr<AudioClip> clip, std::string name = "Source") {
        auto* s = GameObject::create(std::move(name))->addComponent<AudioSource>();
        s->setPlayOnAwake(false);
        s->setClip(std::move(clip));
        return s;
    }
    // Steps until the source stops (or the limit passes) and gives the seconds it took.
    float secondsUntilStopped(AudioSource* s, float limit = 10.0f) {
        // The result is a whole number of frames: 0 if the source is already silent, and about the
        // limit if it never stops, so a stuck source fails an expectation instead of hanging the
        // run.
        float t = 0;
        while (s->isPlaying() && t < limit) {
            engine_.step(kFrame);
            t += kFrame;
        }
        return t;
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest frame. Without it, a product that lands just below a
        // whole number would lose a frame; 0.3 s gives 18.5, truncated to 18 steps.
        for (int i = 0, n = static_cast<int>(s * 60.0f + 0.5f); i < n; ++i)
            engine_.step(kFrame);
    }

    Engine engine_;
    // Not owned. It is used only to read the voice count while the device from SetUp is still
    // installed.
    NullAudioDevice* device_ = nullptr;
};

TEST_F(AudioTest, PlayLastsClipLengthDividedByPitch) {
    struct Case {
        float pitch;
        float expected;
    };
    for (Case c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{0.5f, 2.0f}}) {
        AudioSource* s = source(AudioClip::silence("one-second", 1.0f));
        s->setPitch(c.pitch);
        s->play();
        EXPECT_TRUE(s->isPlaying());
        // The end is seen only on a frame boundary, so up to one extra frame is legitimate; the
        // remaining half frame absorbs rounding in the summed time.
        EXPECT_NEAR(secondsUntilStopped(s), c.expected, 1.5f * kFrame) << "pitch " << c.pitch;
        EXPECT_FALSE(s->isPlaying());
        // A play that runs out also rewinds, so the position reads 0 and not the clip length.
        EXPECT_FLOAT_EQ(s->time(), 0.0f);
    }
}

TEST_F(AudioTest, ClockRunsOnUnscaledFrameTime) {
    // A slow-motion timeline must not stretch the sounds: real devices don't.
    AudioSource* s = source(AudioClip::silence("one-second", 1.0f));
    // If the clock used scaled time, the one-second clip would last about four seconds. The scale
    // is set through a static call, so it is restored at the end rather than left for later tests.
    Time::setTimeScale(0.25f);
    s->play();
    EXPECT_NEAR(secondsUntilStopped(s), 1.0f, 1.5f * kFrame);
    Time::setTimeScale(1.0f);
}

TEST_F(AudioTest, TimeFollowsTheClockAndCanBeSet) {
    AudioSource* s = source(AudioClip::silence("two-seconds", 2.0f));
    s->setPitch(1.5f);
    s->play();
    seconds(0.5f);
    // Position is in clip seconds, not elapsed ones: 0.5 s at pitch 1.5 gives 0.75. After the jump
    // to 1.8, another 0.1 s adds 0.15 and gives 1.95, and the next 0.1 s passes the 2.0 end.
    EXPECT_NEAR(s->time(), 0.75f, 0.03f);
    s->setTime(1.8f);
    seconds(0.1f);
    EXPECT_NEAR(s->time(), 1.95f, 0.03f);
    seconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, LoopingSourceKeepsPlayingAndWraps) {
    AudioSource* s = source(AudioClip::silence("half-second", 0.5f));
    s->setLoop(true);
    s->play();
    // 3.2 s covers six whole passes of the 0.5 s clip and leaves 0.2 s into the seventh.
    seconds(3.2f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, 0.03f);
    // Clearing the loop flag during playback lets the current pass finish: 0.5 - 0.2 leaves 0.3 s.
    s->setLoop(false);
    EXPECT_NEAR(secondsUntilStopped(s), 0.3f, 2 * kFrame);
}

TEST_F(AudioTest, StopStopsAndRewinds) {
    AudioSource* s = source(AudioClip::silence("one-second", 1.0f));
    s->setLoop(true);
    s->play();
    seconds(0.4f);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    // Stepping on past the clip length shows that a looping source does not start itself again
    // after stop().
    seconds(2.0f);
    EXPECT_FALSE(s->isPlaying());
    // Stopped sources give their voice back.
    EXPECT_EQ(device_->voicesInUse(), 0);
}

TEST_F(AudioTest, PauseHoldsThePosition) {
    AudioSource* s = source(AudioClip::silence("one-second", 1.0f));
    s->play();
    seconds(0.3f);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // The wait is longer than the whole clip, so a position that still advanced would have run
    // out. About 0.7 s must remain after resuming.
    seconds(5.0f);
    EXPECT_NEAR(s->time(), 0.3f, 0.02f);
    s->unPause();
    EXPECT_NEAR(secondsUntilStopped(s), 0.7f, 2 * kFrame);
}

TEST_F(AudioTest, PlayAgainRestartsFromTheBeginning) {
    AudioSource* s = source(AudioClip::silence("one-second", 1.0f));
    s->play();
    seconds(0.6f);
    // Had the second play() merely continued, only 0.4 s would be left.
    s->play();
    EXPECT_NEAR(secondsUntilStopped(s), 1.0f, 1.5f * kFrame);
}

TEST_F(AudioTest, ZeroPitchHoldsThePlay) {
    AudioSource* s = source(AudioClip::silence("one-second", 1.0f));
    // With no advance the end is never reached, so the source still counts as playing, unlike a
    // paused one.
    s->setPitch(0.0f);
    s->play();
    seconds(3.0f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrWhenDisabled) {
    AudioSource* none = source(nullptr);
    none->play();
    EXPECT_FALSE(none->isPlaying());

    // A clip of zero length is refused at once, just like a null clip, rather than starting and
    // ending on the next step.
    AudioSource* empty = source(AudioClip::silence("empty", 0.0f));
    empty->play();
    EXPECT_FALSE(empty->isPlaying());

    enginetest::LogRecorder log;
    AudioSource* off = source(AudioClip::silence("one-second", 1.0f));
    off->setEnabled(false);
    off->play();
    EXPECT_FALSE(off->isPlaying());
    EXPECT_TRUE(log.contains(LogType::Warning, "Can not play a disabled audio source"));
}

TEST_F(AudioTest, DisablingOrDeactivatingStops) {
    AudioSource* a = source(AudioClip::silence("one-second", 1.0f));
    a->setLoop(true);
    a->play();
    // No frame is stepped here or in the second half, so the source has to stop and return its
    // voice within the call itself.
    a->setEnabled(false);
    EXPECT_FALSE(a->isPlaying());

    AudioSource* b = source(AudioClip::silence("one-second", 1.0f));
    b->setLoop(true);
    b->play();
    b->gameObject()->setActive(false);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(device_->voicesInUse(), 0);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
    GameObject* go = GameObject::create("Auto");
    // Staying inactive allows the clip to be set before the component is enabled. Playback relies
    // on the default play-on-awake setting and must begin inside setActive(true), without a step.
    go->setActive(false);
    auto* s = go->addComponent<AudioSource>();
    s->setClip(AudioClip::silence("one-second", 1.0f));
    go->setActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, DestroyedSourceReleasesItsVoice) {
    AudioSource* s = source(AudioClip::silence("one-second", 1.0f));
    s->setLoop(true);
    s->play();
    EXPECT_EQ(device_->voicesInUse(), 1);
    destroy(s->gameObject());
    // The voice count is read only after a full step, which gives the requested destruction time
    // to take effect.
    engine_.step(kFrame);
    EXPECT_EQ(device_->voicesInUse(), 0);
}

TEST_F(AudioTest, OutOfVoicesTheLeastImportantSourceGivesWay) {
    // The device has 4 voices.
    std::map<int, AudioSource*> byPriority;
    // A lower number means more important. The 200 source is neither the first nor the last to
    // play, so picking a victim by age would fail the test.
    for (int p : {100, 200, 150, 128}) {
        AudioSource* s = source(AudioClip::silence("one-second", 1.0f), "P" + std::to_string(p));
        s->setLoop(true);
        s->setPriority(p);
        s->play();
        byPriority[p] = s;
    }
    AudioSource* urgent = source(AudioClip::silence("one-second", 1.0f), "Urgent");
    urgent->setPriority(10);
    urgent->play();
    EXPECT_TRUE(urgent->isPlaying());
    EXPECT_FALSE(byPriority[200]->isPlaying());
    for (int p : {100, 150, 128})
        EXPECT_TRUE(byPriority[p]->isPlaying()) << p;

    // Nobody playing is less important than this one: it stays silent.
    AudioSource* minor = source(AudioClip::silence("one-second", 1.0f), "Minor");
    // The voices now belong to 10, 100, 128 and 150, so 250 has nobody to displace.
    minor->setPriority(250);
    minor->play();
    EXPECT_FALSE(minor->isPlaying());
}

TEST_F(AudioTest, GainMultipliesVolumeMixerGroupAndMaster) {
    AudioSource* s = source(AudioClip::silence("one-second", 1.0f));
    s->setVolume(0.5f);
    s->setOutputAudioMixerGroup("Music");
    Audio::mixer().setVolume("Music", 0.5f);
    AudioListener::setVolume(0.8f);
    // 0.5 source * 0.5 group * 0.8 listener = 0.2. A group the mixer does not know counts as 1,
    // which later gives 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(s->voiceSettings().gain, 0.2f);
    s->setMute(true);
    EXPECT_FLOAT_EQ(s->voiceSettings().gain, 0.0f);
    s->setMute(false);
    s->setOutputAudioMixerGroup("Unknown");
    EXPECT_FLOAT_EQ(s->voiceSettings().gain, 0.4f);
}

TEST_F(AudioTest, SpatialSourcesArePlacedRelativeToTheListener) {
    AudioListener* ears = engine::findObjectOfType<AudioListener>();
    ears->transform()->setPosition({2, 1, 0});
    AudioSource* s = source(AudioClip::silence("one-second", 1.0f));
    s->transform()->setPosition({1, 1, 0});
    s->setPanStereo(0.7f);
    EXPECT_FALSE(s->voiceSettings().spatial);
    EXPECT_FLOAT_EQ(s->voiceSettings().pan, 0.7f);
    s->setSpatialBlend(1.0f);
    // The position is the source minus the listener: (1, 1) - (2, 1) = (-1, 0). With the blend
    // still at its default, the source was not spatial and its stereo pan was passed through.
    AudioVoiceSettings v = s->voiceSettings();
    EXPECT_TRUE(v.spatial);
    EXPECT_FLOAT_EQ(v.position.x, -1.0f);
    EXPECT_FLOAT_EQ(v.position.y, 0.0f);
}

TEST_F(AudioTest, OutOfRangeSettingsAreClampedAndNonFiniteIgnored) {
    AudioSource* s = source(nullptr);
    s->setVolume(3.0f);
    s->setPitch(-2.0f);
    s->setPanStereo(-9.0f);
    s->setPriority(1000);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    EXPECT_FLOAT_EQ(s->pitch(), 0.0f);
    EXPECT_FLOAT_EQ(s->panStereo(), -1.0f);
    EXPECT_EQ(s->priority(), 256);
    // Non-finite values are dropped rather than clamped, so the earlier results stay: volume 1 and
    // pitch 0.
    s->setVolume(std::numeric_limits<float>::quiet_NaN());
    s->setPitch(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    EXPECT_FLOAT_EQ(s->pitch(), 0.0f);
}

TEST_F(AudioTest, ChangingTheDeviceStopsEverySource) {
    AudioSource* s = source(AudioClip::silence("one-second", 1.0f));
    s->setLoop(true);
    s->play();
    // From here device_ no longer points to the installed device, so only the source is checked.
    // It must stop although it loops, and must be able to play on the new device.
    Audio::setDevice(std::make_unique<NullAudioDevice>());
    EXPECT_FALSE(s->isPlaying());
    s->play();
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, SecondListenerIsReported) {
    enginetest::LogRecorder log;
    // SetUp already added one listener, so this makes two, and the warning is expected without a
    // step.
    GameObject::create("Second")->addComponent<AudioListener>();
    EXPECT_TRUE(log.contains(LogType::Warning, "There are 2 audio listeners in the scene"));
}

// Picks its outcome from the path: null, an exception or a short silent clip. The count lives with
// the caller because the loader itself is handed over to Audio; that int must outlive every load.
class CountingLoader : public AudioClipLoader {
public:
    explicit CountingLoader(int* calls) : calls_(calls) {}
    std::shared_ptr<AudioClip> load(const std::string& path) override {
        ++*calls_;
        if (path.find("missing") != std::string::npos) return nullptr;
        if (path.find("broken") != std::string::npos) throw std::runtime_error("bad header");
        return AudioClip::silence(path, 0.25f);
    }

private:
    int* calls_;
};

TEST_F(AudioTest, ClipsLoadOnceByPathAndFailuresGiveNone) {
    int calls = 0;
    Audio::setClipLoader(std::make_unique<CountingLoader>(&calls));
    auto a = Audio::loadClip("sounds/coin.wav");
    // Both spellings normalize to the same path, so the second call returns the same clip without
    // reaching the loader.
    auto b = Audio::loadClip("sounds/../sounds/coin.wav");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(a->length(), 0.25f, 1e-3f);

    EXPECT_EQ(Audio::loadClip("sounds/missing.wav"), nullptr);
    enginetest::LogRecorder log;
    // The loader's exception must not escape loadClip; it becomes a null result, with the
    // exception text in a warning.
    EXPECT_EQ(Audio::loadClip("sounds/broken.wav"), nullptr);
    EXPECT_TRUE(log.contains(LogType::Warning, "bad header"));
    EXPECT_EQ(Audio::loadClip(""), nullptr);
}

TEST(AudioClipTest, LengthAndSamples) {
    // Interleaved data: five samples over two channels make two full frames, and 2 frames at 4 per
    // second last 0.5 s. sample(1, 1) reads index 3, the 2.0, and a frame past the end reads as 0.
    std::vector<float> samples{0.0f, 0.5f, -1.0f, 2.0f, 0.25f};
    auto stereo = AudioClip::fromFloat("s", 2, 4, samples);
    EXPECT_EQ(stereo->frames(), 2); // the odd sample is dropped
    EXPECT_FLOAT_EQ(stereo->length(), 0.5f);
    EXPECT_NEAR(stereo->sample(0, 1), 0.5f, 1e-3f);
    EXPECT_NEAR(stereo->sample(1, 1), 1.0f, 1e-3f); // clamped
    EXPECT_FLOAT_EQ(stereo->sample(5, 0), 0.0f);

    // Zero channels must yield an empty clip instead of a division by zero.
    AudioClip bad("bad", 0, 44100, {1, 2, 3});
    EXPECT_EQ(bad.frames(), 0);
    EXPECT_FLOAT_EQ(bad.length(), 0.0f);
}

} // namespace
