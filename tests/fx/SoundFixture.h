/*
 * Builds a sound controller on a silent device so that tests can advance time by hand and look at
 * what plays. The constructor creates the scene, the helper objects and the controller with its
 * library, but leaves the controller unbooted. A test may first change the library, then calls
 * boot(), and after that moves time with step() or seconds() and reads the result through
 * sources(), playingCount() and music(). Audio, preferences and platform hooks are reached through
 * static calls, so they are reset before a test and again after it.
 */
#pragma once
// A booted sound controller on the null audio device: a persistent listener, the frame-timing
// helper with its curves, a pause controller to register with, fresh preferences, and a small
// library of silent clips. Frames are 0.05 s.

#include "engine/core/Audio.h"
#include "engine/core/AudioClip.h"
#include "engine/core/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/NullAudioDevice.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/audio/PersistentListener.h"
#include "fx/audio/SoundController.h"
#include "fx/audio/SoundPlatformHooks.h"
#include "state/pause/ApplicationPauseController.h"
#include "tests/engine/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace soundtest {

// The key is moved into the event first, so the clip takes its name from e.eventKey; key itself no
// longer holds a usable value by then.
inline SoundEvent event(std::string key, float seconds = 0.5f, bool loops = false) {
    SoundEvent e(std::move(key));
    e.clipList.push_back(engine::AudioClip::silence(e.eventKey, seconds));
    e.loops = loops;
    return e;
}

class SoundTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    // Members are already built when this body runs, so the engine exists before the first object
    // is created.
    SoundTest() {
        engine::Audio::shutdown();
        engine::Audio::setDevice(std::make_unique<engine::NullAudioDevice>());
        engine::PlayerPrefs::setStore(nullptr);
        engine::Random::initState(7);
        SoundPlatformHooks::current() = SoundPlatformHooks{};
        // The hook reads the member at the time of the call, so a test can flip otherMusicPlaying
        // midway and the controller sees the new value.
        SoundPlatformHooks::current().otherMusicPlaying = [this] { return otherMusicPlaying; };
        TDebug::SetLogLevel(TDebug::LogLevel::All);
        // An empty scene and one frame come before the objects below, so their components are
        // added to an engine that is already playing.
        engine.scenes().registerScene("sound", [](engine::Scene&) {});
        engine.scenes().loadScene("sound");
        engine.step(kFrame);

        auto* helper = engine::GameObject::create("AnimationHelper")->addComponent<AnimationHelper>();
        helper->linear = engine::AnimationCurve::linear(0, 0, 1, 1);
        helper->easeInEaseOut = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
        engine::GameObject::create("ApplicationPauseController")->addComponent<ApplicationPauseController>();

        listenerObject = engine::GameObject::create("Listener");
        listenerObject->addComponent<engine::AudioListener>();
        listenerObject->addComponent<PersistentListener>();

        controllerParent = engine::GameObject::create("Sound");
        controller =
            engine::GameObject::create("SoundController", controllerParent)->addComponent<SoundController>();
        // library() dereferences this template, so it has to be set before the events are filled
        // in.
        controller->soundLibraryTemplate = SoundLibraryTemplate{};
        // At 0.05 s a frame, the 0.5 s clips last ten frames and the 2 s music clips forty.
        library().soundEvents = {event("hit"),
                                 event("coin"),
                                 event("EVENT_Loop", 0.5f, true),
                                 event("vo_hero_attack"),
                                 event("MUSIC_Main_Loop", 2.0f, true),
                                 event("MUSIC_Boss_Loop", 2.0f, true),
                                 event("MUSIC_Shop_Loop", 2.0f, true),
                                 event("music_layer_drums", 2.0f, true),
                                 event("music_layer_bells", 2.0f, true),
                                 event("EVENT_Attack_default"),
                                 event("EVENT_Attack_custom_axe_big")};
    }
    ~SoundTest() override {
        // The hook installed by the constructor captures this fixture, so it is replaced before
        // the fixture goes away.
        SoundPlatformHooks::current() = SoundPlatformHooks{};
        engine::Audio::shutdown();
        engine::PlayerPrefs::setStore(nullptr);
    }

    // Gives a reference into the controller's own template, so edits through it need no copying
    // back.
    SoundLibraryTemplate& library() { return *controller->soundLibraryTemplate; }

    // Kept apart from the constructor so that a test can alter the library or the hooks first; the
    // extra frame lets the controller update once.
    void boot() {
        controller->bootstrap();
        step();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(kFrame);
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame instead of cutting off: 0.12 s
    // is 2.4 frames and runs 2.
    void seconds(float s) { step(static_cast<int>(s / kFrame + 0.5f)); }

    std::vector<AudioSourceController*> sources() const {
        std::vector<AudioSourceController*> out;
        for (const auto& h : controller->effectSources)
            out.push_back(h.get());
        return out;
    }
    // Both conditions are needed: a source that has stopped but still carries the key does not
    // count.
    int playingCount(const std::string& key) const {
        int n = 0;
        for (AudioSourceController* s : sources())
            if (s->isPlaying() && s->CurrentKey == key) ++n;
        return n;
    }
    AudioSourceController* music() const { return controller->musicController.get(); }

    // Destruction runs in reverse order, so the log goes away while the engine still exists.
    engine::Engine engine;
    enginetest::LogRecorder log;
    engine::GameObject* listenerObject = nullptr;
    engine::GameObject* controllerParent = nullptr;
    SoundController* controller = nullptr;
    bool otherMusicPlaying = false;
};

} // namespace soundtest
