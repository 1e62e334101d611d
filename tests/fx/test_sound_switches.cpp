// The persistent listener, the options switches and a pool with a lost source.

#include "fx/audio/MusicButton.h"
#include "fx/audio/SoundButton.h"
#include "tests/fx/SoundFixture.h"

using soundtest::SoundTest;

TEST_F(SoundTest, OnlyTheFirstPersistentListenerSurvives) {
    auto* second = engine::GameObject::create("SecondListener");
    // The handle turns false once its object is destroyed, so it can be asked after step(), when
    // the raw pointer may no longer be used.
    engine::Handle<engine::GameObject> secondHandle(second);
    second->addComponent<engine::AudioListener>();
    second->addComponent<PersistentListener>();
    step();
    EXPECT_FALSE(secondHandle);
    // The first listener must outlast the clash untouched: it still has its component, its audio
    // listener stays enabled, and its object is kept across scene loads.
    auto* first = listenerObject->getComponent<PersistentListener>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->listener->enabled());
    EXPECT_TRUE(listenerObject->dontDestroyOnLoad());
}

TEST_F(SoundTest, SwitchButtonsShowTheStateAndToggleIt) {
    boot();
    auto* object = engine::GameObject::create("Options");
    auto* soundOn = engine::GameObject::create("SoundOn", object);
    auto* soundOff = engine::GameObject::create("SoundOff", object);
    auto* musicOn = engine::GameObject::create("MusicOn", object);
    auto* musicOff = engine::GameObject::create("MusicOff", object);
    // The object is inactive while the buttons are added and wired, so whatever they do on
    // becoming active finds their icon fields filled.
    object->setActive(false);
    auto* sound = object->addComponent<SoundButton>();
    sound->soundIsOn = soundOn;
    sound->soundIsOff = soundOff;
    auto* musicButton = object->addComponent<MusicButton>();
    musicButton->musicIsOn = musicOn;
    musicButton->musicIsOff = musicOff;
    object->setActive(true);
    EXPECT_TRUE(soundOn->activeSelf());
    EXPECT_FALSE(soundOff->activeSelf());
    EXPECT_TRUE(musicOn->activeSelf());
    EXPECT_FALSE(musicOff->activeSelf());

    // A press has three results, checked in turn: the controller's switch, the pair of icons,
    // which must swap, and the stored preference.
    sound->buttonWasPressed();
    musicButton->buttonWasPressed();
    EXPECT_FALSE(SoundController::isSoundOn());
    EXPECT_FALSE(SoundController::isMusicOn());
    EXPECT_FALSE(soundOn->activeSelf());
    EXPECT_TRUE(soundOff->activeSelf());
    EXPECT_FALSE(musicOn->activeSelf());
    EXPECT_TRUE(musicOff->activeSelf());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::getInt(SoundController::kSoundPreference, -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::getInt(SoundController::kMusicPreference, -1), 0);
}

TEST_F(SoundTest, ALostPoolEntryIsLoggedAndSkipped) {
    boot();
    // Destroyed at once, without a frame in between, so the pool still holds the entry when the
    // next sound asks for a source.
    engine::destroyImmediate(sources()[0]->gameObject());
    AudioSourceController* s = SoundController::playSoundEvent("hit");
    // A lost entry must not end the search: the event still gets a source, and the error names
    // index 0, the entry destroyed above.
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(
        log.contains(engine::LogType::Error,
                     "[SoundController] A null AudioSourceController was found in the controllers list at "
                     "index: 0"));
}

TEST_F(SoundTest, AnEmptyPoolIsReportedAndRefused) {
    // Set before boot(), so that the controller comes up without a single source to hand out.
    controller->sourceCount = 0;
    boot();
    EXPECT_EQ(SoundController::playSoundEvent("hit"), nullptr);
    EXPECT_TRUE(log.contains(engine::LogType::Error,
                             "[SoundController] We're somehow asking for the next controller"));
}
