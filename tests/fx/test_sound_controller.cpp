// The sound controller on the null device: the pool and its limits, refusals, loops, layers,
// the music queue, the switches and their preferences, ad ducking and the return from pause.

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fx/audio/SoundBooter.h"
#include "tests/fx/SoundFixture.h"

#include <algorithm>

using engine::PlayerPrefs;
using soundtest::SoundTest;

// An idle source is recognised by an empty CurrentKey and a StartTime of -1. The pool and the pan
// points hang under the listener and so move with it, while the library goes under the
// controller's parent.
TEST_F(SoundTest, BootBuildsThePoolAndPanPointsUnderTheListenerAndWritesTheSwitches) {
    boot();
    ASSERT_EQ(controller->effectSources.size(), 10u);
    for (AudioSourceController* s : sources()) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->gameObject()->parent(), listenerObject);
        EXPECT_EQ(s->CurrentKey, "");
        EXPECT_FLOAT_EQ(s->StartTime, -1.0f);
    }
    ASSERT_NE(SoundController::PanLeftTransform(), nullptr);
    EXPECT_FLOAT_EQ(SoundController::PanLeftTransform()->localPosition().x, -1.0f);
    EXPECT_FLOAT_EQ(SoundController::PanRightTransform()->localPosition().x, 1.0f);
    EXPECT_EQ(SoundController::PanLeftTransform()->gameObject()->parent(), listenerObject);
    ASSERT_TRUE(controller->library);
    EXPECT_EQ(controller->library->gameObject()->parent(), controllerParent);
    // The fallback of -1 is neither on nor off, so reading 1 proves that the boot wrote the
    // preference and did not leave it missing.
    EXPECT_EQ(PlayerPrefs::getInt(SoundController::kSoundPreference, -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt(SoundController::kMusicPreference, -1), 1);
    // One registration means that the return from a pause reaches this controller once.
    EXPECT_EQ(ApplicationPauseController::instance()->registeredCount(), 1u);

    controller->bootstrap(); // a second boot changes nothing
    EXPECT_EQ(controller->effectSources.size(), 10u);
}

// The boot has to read the preferences before it writes them. If it wrote its defaults first, the
// stored zeros would be lost and both switches would come up on.
TEST_F(SoundTest, StoredSwitchesAreReadAtBoot) {
    PlayerPrefs::setInt(SoundController::kSoundPreference, 0);
    PlayerPrefs::setInt(SoundController::kMusicPreference, 0);
    boot();
    EXPECT_FALSE(SoundController::isSoundOn());
    EXPECT_FALSE(SoundController::isMusicOn());
    EXPECT_EQ(PlayerPrefs::getInt(SoundController::kSoundPreference, -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt(SoundController::kMusicPreference, -1), 0);
}

// Each toggle writes through to the preferences at once, with no frame and no shutdown in between.
TEST_F(SoundTest, TogglesPersistTheSwitches) {
    boot();
    SoundController::toggleSound();
    SoundController::toggleMusic();
    EXPECT_EQ(PlayerPrefs::getInt(SoundController::kSoundPreference, -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt(SoundController::kMusicPreference, -1), 0);
    SoundController::toggleSound();
    SoundController::toggleMusic();
    EXPECT_EQ(PlayerPrefs::getInt(SoundController::kSoundPreference, -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt(SoundController::kMusicPreference, -1), 1);
}

TEST_F(SoundTest, EffectPlaysWithDefaultCurvesAndRecordsKeyAndStart) {
    boot();
    controller->masterVolume = 0.5f;
    AudioSourceController* s = SoundController::playSoundEvent("HIT");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->CurrentKey, "hit"); // the library's spelling, not the caller's
    // The default volume curve gives 1, and the master volume scales it: 1 x 0.5 = 0.5. Pitch and
    // pan are left alone by the master volume.
    EXPECT_FLOAT_EQ(s->mySource->volume(), 0.5f);
    EXPECT_FLOAT_EQ(s->mySource->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(s->mySource->panStereo(), 0.0f);
    EXPECT_FLOAT_EQ(s->StartTime, engine::Time::time());
    // Longer than the clip, so the source falls silent by itself without a stop.
    seconds(0.6f);
    EXPECT_FALSE(s->isPlaying());
}

// While an ad has the volume down, plays by key, by event and as a loop are all turned away. The
// null event is tried after the ad has ended, so that the refusal comes from the null and not from
// the ad.
TEST_F(SoundTest, RefusedPlaysReturnNone) {
    boot();
    EXPECT_EQ(SoundController::playSoundEvent(""), nullptr);
    controller->turnDownVolumeForAd();
    EXPECT_EQ(SoundController::playSoundEvent("hit"), nullptr);
    EXPECT_EQ(SoundController::playSoundEvent(&library().soundEvents[0]), nullptr);
    EXPECT_EQ(SoundController::playLoopingEvent("EVENT_Loop", "EVENT_Loop"), nullptr);
    controller->turnUpVolumeAfterAd();
    // The cast selects the overload that takes an event, since a bare nullptr could also be
    // converted to a key string.
    EXPECT_EQ(SoundController::playSoundEvent(static_cast<const SoundEvent*>(nullptr)), nullptr);

    // A key the library lacks still hands back the (idle) source.
    AudioSourceController* s = SoundController::playSoundEvent("no_such_sound");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isPlaying());
}

// Booting without a library still works; the key list is then empty instead of being read through
// a missing object.
TEST_F(SoundTest, WithoutALibraryEveryEffectIsRefused) {
    controller->soundLibraryTemplate.reset();
    boot();
    EXPECT_EQ(SoundController::playSoundEvent("hit"), nullptr);
    EXPECT_TRUE(controller->allEventKeys().empty());
}

TEST_F(SoundTest, AFourthPlayOfAKeyIsRefusedWhenWrittenAsTheLibraryWritesIt) {
    boot();
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(SoundController::playSoundEvent("coin"), nullptr);
    // Three plays of one key may sound together by default; the fourth gets no source, although
    // the pool still has free ones.
    EXPECT_EQ(SoundController::playSoundEvent("coin"), nullptr);
    EXPECT_EQ(playingCount("coin"), 3);
    // The count compares the exact key, so another spelling is not held back.
    EXPECT_NE(SoundController::playSoundEvent("COIN"), nullptr);
    // The play asked for as "COIN" is recorded under the library's spelling, so it counts as a
    // fourth "coin".
    EXPECT_EQ(playingCount("coin"), 4);
    // The limit counts what is sounding now, not past plays, so the key is free again when the
    // clips have run out.
    seconds(0.6f);
    EXPECT_NE(SoundController::playSoundEvent("coin"), nullptr);
}

TEST_F(SoundTest, AFullPoolStealsTheOldestEffectAndNeverTheMusic) {
    boot();
    controller->activateMusicEventQueue(); // main loop queued at boot plays now
    ASSERT_NE(music(), nullptr);
    // Nine plays of one key would run into the limit per key long before the pool is full, so that
    // limit is moved out of the way.
    controller->maxConcurrentPlaysPerEvent = 100;
    std::vector<AudioSourceController*> played;
    for (int i = 0; i < 9; ++i) {
        played.push_back(SoundController::playSoundEvent("hit"));
        // A frame between plays gives the sources different start times; without it there would be
        // no single oldest one to steal.
        step();
    }
    ASSERT_EQ(std::count(played.begin(), played.end(), nullptr), 0);
    EXPECT_EQ(std::find(played.begin(), played.end(), music()), played.end());

    // The music and nine effects fill the ten sources, so this play can only be served by taking
    // one over. The first "hit" is the oldest effect, and its source now carries the new key.
    AudioSourceController* stolen = SoundController::playSoundEvent("coin");
    EXPECT_EQ(stolen, played.front());
    EXPECT_EQ(stolen->CurrentKey, "coin");
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_EQ(music()->CurrentKey, "MUSIC_Main_Loop");
}

// The id names the loop, apart from the sound's key: "Fire", "FIRE" and "fire" are one entry.
// Asking again under the same id leaves one loop sounding, not two.
TEST_F(SoundTest, LoopsAreKeptByIdWithoutRegardToCase) {
    boot();
    AudioSourceController* loop = SoundController::playLoopingEvent("EVENT_Loop", "Fire");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(controller->loopControllers.contains("fire"));
    seconds(1.0f);
    EXPECT_TRUE(loop->isPlaying());
    AudioSourceController* again = SoundController::playLoopingEvent("EVENT_Loop", "FIRE");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(playingCount("EVENT_Loop"), 1);
    SoundController::stopLoopingEvent("fire");
    EXPECT_EQ(playingCount("EVENT_Loop"), 0);
    EXPECT_TRUE(controller->loopControllers.empty());
    SoundController::stopLoopingEvent("fire"); // unknown id: nothing
}

// There is one layer slot beside the main music. A new layer stops the old one and clears its key,
// and that cleared key is what returns the source to the pool. Starting a layer as a loop goes
// through the same slot.
TEST_F(SoundTest, AMusicLayerReplacesTheLayerAndFreesItsSource) {
    boot();
    AudioSourceController* drums = SoundController::playSoundEvent("music_layer_drums");
    ASSERT_NE(drums, nullptr);
    EXPECT_EQ(controller->musicLayerController.get(), drums);
    AudioSourceController* bells = SoundController::playSoundEvent("music_layer_bells");
    ASSERT_NE(bells, nullptr);
    EXPECT_NE(bells, drums);
    EXPECT_EQ(controller->musicLayerController.get(), bells);
    EXPECT_FALSE(drums->isPlaying());
    EXPECT_EQ(drums->CurrentKey, ""); // back in the pool for effects

    // As a loop, the layer is forgotten when its loop stops.
    AudioSourceController* looped =
        SoundController::playLoopingEvent("music_layer_drums", "music_layer_drums");
    ASSERT_NE(looped, nullptr);
    EXPECT_FALSE(bells->isPlaying());
    EXPECT_EQ(controller->musicLayerController.get(), looped);
    SoundController::stopLoopingEvent("music_layer_drums");
    EXPECT_FALSE(controller->musicLayerController);
    EXPECT_FALSE(looped->isPlaying());

    // Layers played again and again never use the pool up.
    for (int i = 0; i < 25; ++i)
        ASSERT_NE(SoundController::playSoundEvent(i % 2 ? "music_layer_drums" : "music_layer_bells"),
                  nullptr);
    int busy = 0;
    for (AudioSourceController* s : sources())
        busy += s->isPlaying() ? 1 : 0;
    EXPECT_EQ(busy, 1);
}

// Until activation a new request replaces the waiting one, including the one queued by the boot,
// so requests made early do not play one after another later. Time alone starts nothing: two
// seconds pass the delay of one and there is still no music.
TEST_F(SoundTest, BeforeActivationOnlyTheLatestMusicRequestStaysAndActivationPlaysItAtOnce) {
    boot();
    controller->crossfadeToMusic("MUSIC_Boss_Loop", 1.0f);
    controller->crossfadeToMusic("MUSIC_Shop_Loop", 1.0f);
    controller->crossfadeToMusic("MUSIC_Main_Loop", 1.0f);
    seconds(2.0f);
    EXPECT_EQ(controller->crossfadeQueue.size(), 1u);
    EXPECT_EQ(music(), nullptr);
    controller->activateMusicEventQueue();
    ASSERT_NE(music(), nullptr);
    EXPECT_EQ(controller->getCurrentMusicEventKey(), "MUSIC_Main_Loop");
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FLOAT_EQ(music()->volume(), 1.0f); // first music: no fade
    EXPECT_TRUE(controller->crossfadeQueue.empty());
}

TEST_F(SoundTest, MusicCrossfadesThroughItsQueue) {
    boot();
    controller->activateMusicEventQueue();
    AudioSourceController* first = music();
    ASSERT_NE(first, nullptr);

    // A request for the music already playing, in any case, empties the queue and changes nothing.
    controller->crossfadeToMusic("music_main_loop", 1.0f);
    EXPECT_TRUE(controller->crossfadeQueue.empty());
    seconds(1.5f);
    EXPECT_EQ(music(), first);

    // Through playSoundEvent a music key queues a crossfade after one second and hands back the
    // music playing now.
    EXPECT_EQ(SoundController::playSoundEvent("MUSIC_Boss_Loop"), first);
    controller->crossfadeToMusic("MUSIC_Shop_Loop", 1.0f);
    // With the queue active, requests line up behind each other where they would have replaced
    // each other before.
    EXPECT_EQ(controller->crossfadeQueue.size(), 2u);
    // This wait and the next bracket the delay of one second: at 0.9 s the old music is still
    // current, at 1.1 s the boss music has taken over.
    seconds(0.9f);
    EXPECT_EQ(music(), first);
    seconds(0.2f);
    AudioSourceController* boss = music();
    ASSERT_NE(boss, first);
    EXPECT_EQ(boss->CurrentKey, "MUSIC_Boss_Loop");
    EXPECT_TRUE(boss->isPlaying());
    // About 1.6 s after the request the fade is under way, so both sources sound and the new
    // volume lies between its ends. The bounds are wide because the exact value depends on the
    // frame on which the fade began.
    seconds(0.5f);
    EXPECT_GT(boss->volume(), 0.1f);
    EXPECT_LT(boss->volume(), 0.9f);
    EXPECT_TRUE(first->isPlaying());
    // The shop music waits for the first fade to end.
    EXPECT_EQ(music(), boss);
    // At about 2.2 s the first fade is over: the old source is stopped and handed back, and the
    // next request has been taken from the queue.
    seconds(0.6f);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(first->CurrentKey, "");
    AudioSourceController* shop = music();
    EXPECT_EQ(shop->CurrentKey, "MUSIC_Shop_Loop");
    seconds(1.2f);
    EXPECT_FALSE(boss->isPlaying());
    EXPECT_FLOAT_EQ(shop->volume(), 1.0f);
    EXPECT_TRUE(controller->crossfadeQueue.empty());
}

// The fixture's flag stands for music of the device's own. The controller takes notice of it on
// the return from a pause, which is why appDidReturnFromPause follows each change.
TEST_F(SoundTest, DeviceMusicKeepsTheGameMusicSilent) {
    boot();
    controller->activateMusicEventQueue();
    seconds(1.5f); // past the request queued at boot
    AudioSourceController* m = music();
    ASSERT_NE(m, nullptr);
    otherMusicPlaying = true;
    controller->appDidReturnFromPause();
    EXPECT_FALSE(m->isPlaying());
    // Requests wait in the queue; nothing starts over the device's music.
    controller->crossfadeToMusic("MUSIC_Boss_Loop", 0.5f);
    // Well past the requested 0.5 s, so the request is held back by the device's music and not by
    // its delay.
    seconds(2.0f);
    EXPECT_EQ(music(), m);
    EXPECT_FALSE(m->isPlaying());
    otherMusicPlaying = false;
    controller->appDidReturnFromPause();
    // The same source plays again; it stayed the current music while it was silent.
    EXPECT_TRUE(m->isPlaying());
}

// The return from a pause also activates the queue, so the request waiting since boot starts here
// without a call to activateMusicEventQueue.
TEST_F(SoundTest, BootingCompleteStartsTheMainMusic) {
    boot();
    seconds(1.5f);
    EXPECT_EQ(music(), nullptr); // queued at boot, waiting for activation
    controller->appDidReturnFromPause();
    ASSERT_NE(music(), nullptr);
    EXPECT_EQ(controller->getCurrentMusicEventKey(), "MUSIC_Main_Loop");
    EXPECT_TRUE(music()->isPlaying());
}

TEST_F(SoundTest, MusicOffKeepsItRunningSilentlyAndOnReturnsToTheMainLoop) {
    boot();
    controller->activateMusicEventQueue();
    controller->crossfadeToMusic("MUSIC_Boss_Loop", 0.0f);
    seconds(1.5f);
    AudioSourceController* boss = music();
    ASSERT_EQ(boss->CurrentKey, "MUSIC_Boss_Loop");

    controller->turnMusicOff();
    seconds(1.2f);
    // Switching the music off fades it to zero but does not stop the source, so there is still
    // something to fade back in.
    EXPECT_TRUE(boss->isPlaying());
    EXPECT_FLOAT_EQ(boss->volume(), 0.0f);

    controller->turnMusicOn();
    // Switching on works in two stages: the boss music comes back first, and after about a second
    // it gives way to the main loop. The waits look at 0.5 s, 1.1 s and 2.3 s.
    seconds(0.5f);
    EXPECT_GT(boss->volume(), 0.0f);
    seconds(0.6f);
    EXPECT_EQ(music()->CurrentKey, "MUSIC_Main_Loop");
    seconds(1.2f);
    EXPECT_FALSE(boss->isPlaying());
    EXPECT_TRUE(music()->isPlaying());
}

// Switched off, a play still returns a source, so callers need no special case, but that source is
// silent. Switching on starts the waiting loop and leaves the one-shot silent, as its moment has
// passed.
TEST_F(SoundTest, WithSoundOffLoopsWaitAndOneShotsNeverSound) {
    boot();
    AudioSourceController* early = SoundController::playSoundEvent("hit");
    controller->turnSoundOff();
    EXPECT_FALSE(early->isPlaying());
    AudioSourceController* loop = SoundController::playLoopingEvent("EVENT_Loop", "EVENT_Loop");
    AudioSourceController* once = SoundController::playSoundEvent("coin");
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(once, nullptr);
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_FALSE(once->isPlaying());
    controller->turnSoundOn();
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FALSE(once->isPlaying());
}

TEST_F(SoundTest, AnAdDucksEverySourceAndRestoresItAfterwards) {
    boot();
    controller->activateMusicEventQueue();
    AudioSourceController* effect = SoundController::playLoopingEvent("EVENT_Loop", "EVENT_Loop");
    // A volume other than 1 shows that the ad restores what this source had, not simply full
    // volume.
    effect->setVolume(0.8f);
    controller->turnDownVolumeForAd();
    EXPECT_EQ(SoundController::playSoundEvent("hit"), nullptr);
    // The volume is down within 0.25 s and is back within 0.15 s after the ad.
    seconds(0.25f);
    EXPECT_FLOAT_EQ(effect->volume(), 0.0f);
    EXPECT_FLOAT_EQ(music()->volume(), 0.0f);
    controller->turnUpVolumeAfterAd();
    seconds(0.15f);
    EXPECT_FLOAT_EQ(effect->volume(), 0.8f);
    EXPECT_FLOAT_EQ(music()->volume(), 1.0f);
    EXPECT_NE(SoundController::playSoundEvent("hit"), nullptr);
}

TEST_F(SoundTest, AShortOrRepeatedAdStartStillRestoresTheVolume) {
    boot();
    AudioSourceController* effect = SoundController::playLoopingEvent("EVENT_Loop", "EVENT_Loop");
    effect->setVolume(0.8f);
    // An ad that fails at once ends within the duck.
    controller->turnDownVolumeForAd();
    // One frame into the duck the volume is somewhere on its way down. Restoring has to use the
    // volume from before the ad; taking the present one would leave the effect too quiet for good.
    step();
    controller->turnUpVolumeAfterAd();
    seconds(0.3f);
    EXPECT_FLOAT_EQ(effect->volume(), 0.8f);

    controller->turnDownVolumeForAd();
    seconds(0.3f);
    // The second start finds the volume already at 0. If it stored that as the level to return to,
    // the sound would stay silent after the ad.
    controller->turnDownVolumeForAd();
    controller->turnUpVolumeAfterAd();
    seconds(0.15f);
    EXPECT_FLOAT_EQ(effect->volume(), 0.8f);
}

// The worn weapon's id loses "weapon_" and gains "custom_", so "weapon_axe_big" leads to
// "EVENT_Attack_custom_axe_big". The standard sword ends at the default key.
TEST_F(SoundTest, WeaponSpecificKeysFallBackToDefault) {
    boot();
    SoundPlatformHooks::current().wornWeaponId = [] { return std::string("weapon_sword_standard"); };
    EXPECT_EQ(SoundController::getWeaponSpecificSoundEventKey("EVENT_Attack_"), "EVENT_Attack_default");
    SoundPlatformHooks::current().wornWeaponId = [] { return std::string("weapon_axe_big"); };
    EXPECT_EQ(SoundController::getWeaponSpecificSoundEventKey("EVENT_Attack_"),
              "EVENT_Attack_custom_axe_big");
}

TEST_F(SoundTest, VoiceAndLoopingQueries) {
    boot();
    EXPECT_TRUE(SoundController::isSoundEventLooping("event_loop"));
    EXPECT_FALSE(SoundController::isSoundEventLooping("hit"));
    // An unknown key counts as not looping; the query needs no check for existence first.
    EXPECT_FALSE(SoundController::isSoundEventLooping("missing"));
    EXPECT_FALSE(controller->isCurrentlyPlayingVO());
    SoundController::playSoundEvent("VO_Hero_Attack");
    EXPECT_TRUE(controller->isCurrentlyPlayingVO());
}

// The pan point lies one unit to the left of the listener, so the source ends up at the listener's
// x minus 1. A play without a point is placed at the listener itself.
TEST_F(SoundTest, PlayingAtAPanPointMovesTheSource) {
    boot();
    AudioSourceController* s = SoundController::playSoundEvent("hit", SoundController::PanLeftTransform());
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->transform()->position().x, listenerObject->transform()->position().x - 1.0f);
    s = SoundController::playSoundEvent("coin");
    EXPECT_FLOAT_EQ(s->transform()->position().x, listenerObject->transform()->position().x);
}

// The controller is destroyed at once, so the next lookup already finds none. The play is refused
// with an error in the log, and the booter does not report completion, which holds up whatever
// waits for it.
TEST_F(SoundTest, WithoutAControllerTheFrontPlaysNothingAndTheBootStops) {
    engine::destroyImmediate(controller->gameObject());
    EXPECT_EQ(SoundController::playSoundEvent("hit"), nullptr);
    EXPECT_TRUE(log.contains(engine::LogType::Error,
                             "[SoundController] Could not locate a SoundController object. "
                             "You have to have exactly one SoundController in the scene."));
    auto* booter = engine::GameObject::create("SoundBooter")->addComponent<SoundBooter>();
    bool completed = false;
    booter->bootstrap([&] { completed = true; });
    // A successful boot completes after one frame, so three are enough to show that this one does
    // not.
    step(3);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(
        log.contains(engine::LogType::Error, "[SoundBooter] Cannot find SoundController to boot it."));
}

// The controller is booted inside the call, but the callback waits for the next frame, so a caller
// can finish its own setup before it runs.
TEST_F(SoundTest, TheBooterBootsAndCompletesOnTheNextFrame) {
    auto* booter = engine::GameObject::create("SoundBooter")->addComponent<SoundBooter>();
    bool completed = false;
    booter->bootstrap([&] { completed = true; });
    EXPECT_TRUE(controller->booted);
    EXPECT_FALSE(completed);
    step();
    EXPECT_TRUE(completed);
}

// Runs without the fixture, which would install hooks of its own. Default-constructed hooks hold
// no functions, and the wrappers then answer false and an empty id.
TEST(SoundPlatformHooksTest, WithoutAPlatformSignalDeviceMusicIsSilentAndLogged) {
    enginetest::LogRecorder log;
    // The message checked below is written at Info level, so the log level has to let it through.
    TDebug::SetLogLevel(TDebug::LogLevel::All);
    SoundPlatformHooks::current() = SoundPlatformHooks{};
    EXPECT_FALSE(SoundPlatformHooks::isOtherMusicPlaying());
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[TiOSUtilities] isIosMusicPlaying: false"));
    EXPECT_EQ(SoundPlatformHooks::currentWeaponId(), "");
}
