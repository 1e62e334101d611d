// Sound events, the library's lookups, ambiences, the click and message players, and the game's
// own library against the shipped clips.

#include "engine/core/AudioClipLoader.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/PointerEventData.h"
#include "fx/audio/GameSoundLibrary.h"
#include "fx/audio/SoundEventPlayer.h"
#include "fx/audio/SoundKeys.h"
#include "fx/audio/SoundOnClickButton.h"
#include "tests/fx/SoundFixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using soundtest::event;
using soundtest::SoundTest;

TEST_F(SoundTest, LookupsIgnoreCaseAndTheLaterEntryWins) {
    SoundLibraryTemplate content;
    // "Boom" and "BOOM" fall together once case is ignored. Index 2 is the later one, and it
    // answers for either spelling.
    content.soundEvents = {event("Boom"), event("hit"), event("BOOM")};
    CompoundSoundEvent forest;
    forest.eventKey = "AMBIENT_Forest";
    forest.backgroundLoop->clipList.push_back(engine::AudioClip::silence("bg", 1.0f));
    CompoundSoundEvent quiet;
    quiet.eventKey = "AMBIENT_Cave";
    content.compoundSoundEvents = {forest, quiet};
    auto* lib = engine::GameObject::create("Lib")->addComponent<SoundLibrary>();
    lib->copyFrom(content);
    EXPECT_EQ(lib->eventForKey("boom"), nullptr); // nothing before bootstrap
    lib->bootstrap();

    // The lookup returns a pointer into the library's own vector, so adding events to that vector
    // afterwards could leave such pointers dangling.
    EXPECT_EQ(lib->eventForKey("boom"), &lib->soundEvents[2]);
    EXPECT_EQ(lib->getEventIndex("Boom"), 2);
    EXPECT_EQ(lib->getEventIndex("nothing"), -1);
    EXPECT_TRUE(lib->eventExists("HIT"));
    // The slow check compares the exact spelling, unlike the indexed lookups: "Boom" is found,
    // "boom" is not.
    EXPECT_TRUE(lib->eventExistsSlow("Boom"));
    EXPECT_FALSE(lib->eventExistsSlow("boom"));
    EXPECT_EQ(lib->compoundEventForKey("ambient_forest"), &lib->compoundSoundEvents[0]);
    // The background loop is filed under the compound key + "loop"; a loop without clips is not.
    EXPECT_EQ(lib->eventForKey("AMBIENT_FORESTLOOP"), lib->compoundSoundEvents[0].backgroundLoop.get());
    EXPECT_FALSE(lib->eventExists("ambient_caveloop"));
    // Lists the plain events first and then the compounds, in their stored order. Both spellings
    // appear even though one hides the other in lookups, and the derived loop names are left out.
    EXPECT_EQ(lib->allEventKeys(),
              (std::vector<std::string>{"Boom", "hit", "BOOM", "AMBIENT_Forest", "AMBIENT_Cave"}));
}

// An event without clips yields null, which callers have to expect. With one clip there is nothing
// to choose, and with several each call draws anew.
TEST_F(SoundTest, ClipChoiceAndCurves) {
    SoundEvent none("none");
    EXPECT_EQ(none.clip(), nullptr);
    SoundEvent one = event("one");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(one.clip(), one.clipList[0]);
    EXPECT_FLOAT_EQ(one.pitchValue(), 1.0f);
    EXPECT_FLOAT_EQ(one.volumeValue(), 1.0f);
    EXPECT_FLOAT_EQ(one.panValue(), 0.0f);

    SoundEvent many("many");
    for (int i = 0; i < 3; ++i)
        many.clipList.push_back(engine::AudioClip::silence("c" + std::to_string(i), 0.1f));
    std::set<engine::AudioClip*> seen;
    // With even draws, the chance that 60 picks miss one of three clips is about 3 x (2/3)^60, far
    // below one in a billion, so no seed is needed.
    for (int i = 0; i < 60; ++i)
        seen.insert(many.clip().get());
    EXPECT_EQ(seen.size(), 3u);

    // The value is read from the curve at a random point between 0 and 1, so this line from 0.5 to
    // 1.5 sets the range of possible pitches.
    many.pitch = engine::AnimationCurve::linear(0, 0.5f, 1, 1.5f);
    for (int i = 0; i < 20; ++i) {
        const float p = many.pitchValue();
        EXPECT_GE(p, 0.5f);
        EXPECT_LE(p, 1.5f);
    }
}

TEST_F(SoundTest, ACompoundLoopIdPlaysTheBackgroundLoopInAnyCase) {
    CompoundSoundEvent rain;
    rain.eventKey = "AMBIENT_Rain";
    rain.backgroundLoop->clipList.push_back(engine::AudioClip::silence("rain", 1.0f));
    rain.backgroundLoop->loops = true;
    // Added before the boot, because the boot is what builds the live library from this content.
    library().compoundSoundEvents.push_back(rain);
    boot();
    AudioSourceController* s = SoundController::playSoundEvent("ambient_RAINLOOP");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    // The source records the nested event's own key, not the id it was asked for, so the
    // background loops of different compounds show the same CurrentKey.
    EXPECT_EQ(s->CurrentKey, "BackgroundLoop");
}

// A running compound has two halves: a background loop, filed among the loops under the lower-case
// key plus "loop", and one-shots fired by a countdown. Starting it twice changes nothing, and
// stopping it ends the loop as well.
TEST_F(SoundTest, CompoundEventsLoopAndFireOneShotsAtRandomGaps) {
    CompoundSoundEvent birds;
    birds.eventKey = "AMBIENT_Birds";
    birds.backgroundLoop->clipList.push_back(engine::AudioClip::silence("wind", 1.0f));
    birds.backgroundLoop->loops = true;
    birds.randomEvents->clipList.push_back(engine::AudioClip::silence("tweet", 0.1f));
    library().compoundSoundEvents.push_back(birds);
    boot();

    SoundController::playCompoundEvent("ambient_birds");
    SoundController::playCompoundEvent("AMBIENT_Birds"); // running: nothing
    EXPECT_EQ(controller->compoundControllers.size(), 1u);
    EXPECT_EQ(playingCount("BackgroundLoop"), 1);
    ASSERT_TRUE(controller->loopControllers.contains("ambient_birdsloop"));

    // Each one-shot starts on the frame its countdown went below zero.
    std::vector<float> shots;
    // Sources are looked at after every frame, and a start time later than the last one noted
    // marks a new shot, so a clip that sounds over several frames is counted once.
    for (int frame = 0; frame < 400; ++frame) {
        step();
        for (AudioSourceController* s : sources())
            if (s->CurrentKey == "RandomSounds" && (shots.empty() || s->StartTime > shots.back()))
                shots.push_back(s->StartTime);
    }
    ASSERT_GE(shots.size(), 10u);
    for (size_t i = 1; i < shots.size(); ++i) {
        const float gap = shots[i] - shots[i - 1];
        // The default gap lies between 0.5 and 1.5 s. Shots can start only on a frame, so a frame
        // is allowed on either side.
        EXPECT_GE(gap, 0.5f - kFrame);
        EXPECT_LE(gap, 1.5f + kFrame);
    }

    SoundController::stopCompoundEvent("AMBIENT_BIRDS");
    EXPECT_TRUE(controller->compoundControllers.empty());
    EXPECT_EQ(playingCount("BackgroundLoop"), 0);
}

// The limit goes by key, and the one-shots of all four compounds carry the key "RandomSounds".
// They therefore compete for the same three places, and the fourth compound stays silent.
TEST_F(SoundTest, CompoundsWithTheDefaultOneShotKeyShareOneLimit) {
    for (const char* key : {"AMBIENT_A", "AMBIENT_B", "AMBIENT_C", "AMBIENT_D"}) {
        CompoundSoundEvent c;
        c.eventKey = key;
        // With equal bounds the gap is no longer random, and at 0.01 s the compounds keep trying
        // to fire. The clips of ten seconds do not end within the ten frames, so the count cannot
        // drop in the meantime.
        c.minimumTimeDelay = c.maximumTimeDelay = 0.01f;
        c.randomEvents->clipList.push_back(engine::AudioClip::silence("long", 10.0f));
        library().compoundSoundEvents.push_back(c);
    }
    boot();
    for (const char* key : {"AMBIENT_A", "AMBIENT_B", "AMBIENT_C", "AMBIENT_D"})
        SoundController::playCompoundEvent(key);
    EXPECT_TRUE(controller->loopControllers.empty()); // no background clips: no loops
    step(10);
    EXPECT_EQ(playingCount("RandomSounds"), 3);
}

TEST_F(SoundTest, PlayersAnswerTheMessageAndTheClick) {
    boot();
    auto* fx = engine::GameObject::create("Sparks");
    fx->addComponent<SoundEventPlayer>()->soundKey = "hit";
    // The message finds the player's method by its name, so renaming playSound would break senders
    // without a compile error.
    fx->sendMessage("playSound");
    EXPECT_EQ(playingCount("hit"), 1);

    auto* plain = engine::GameObject::create("Label");
    auto* noButton = plain->addComponent<SoundOnClickButton>();
    noButton->soundKey = "coin";
    // The component looks for its button when the frame runs, not when it is added. Finding none,
    // it logs an error that names the object and switches itself off.
    step();
    EXPECT_FALSE(noButton->enabled());
    EXPECT_TRUE(
        log.contains(engine::LogType::Error, "[SoundOnClickButton] Could not find a Button component"));
    EXPECT_TRUE(log.contains(engine::LogType::Error, "'Label'"));

    auto* buttonObject = engine::GameObject::create("Ok");
    auto* button = buttonObject->addComponent<engine::Button>();
    auto* clicker = buttonObject->addComponent<SoundOnClickButton>();
    clicker->soundKey = "coin";
    step();
    engine::PointerEventData data;
    clicker->onPointerClick(data);
    EXPECT_EQ(playingCount("coin"), 1);
    // A button that does not accept input makes no click sound: the count stays at the one play
    // from before.
    button->setInteractable(false);
    clicker->onPointerClick(data);
    EXPECT_EQ(playingCount("coin"), 1);
}

namespace {

// Serves silent clips and remembers what was asked for.
class RecordingLoader : public engine::AudioClipLoader {
public:
    // The caller keeps the vector, which has to outlive the loader for as long as clips may still
    // be requested.
    explicit RecordingLoader(std::vector<std::string>* paths) : paths_(paths) {}
    // Does not open the file, so a wrong path still gives a clip here; the test checks the
    // recorded paths against the folder itself.
    std::shared_ptr<engine::AudioClip> load(const std::string& path) override {
        paths_->push_back(path);
        return engine::AudioClip::silence(path, 1.0f);
    }

private:
    std::vector<std::string>* paths_;
};

std::filesystem::path soundsFolder() {
    // The engine's data folder: __FILE__ may be relative to a build cache's base folder.
    return std::filesystem::path(engine::Paths::dataDir()) / "sounds";
}

} // namespace

TEST_F(SoundTest, TheGameLibraryUsesShippedClipsForTheKeysTheGamePlays) {
    std::vector<std::string> paths;
    // Installed before the library is built, because building it is what requests the clips and
    // fills paths.
    engine::Audio::setClipLoader(std::make_unique<RecordingLoader>(&paths));
    buildSoundLibrary(*controller);
    ASSERT_FALSE(paths.empty());

    std::ifstream listing(soundsFolder() / "sounds.json");
    // Fatal on purpose: with an unreadable listing, the search for each clip would fail and bury
    // the real cause.
    ASSERT_TRUE(listing.good());
    std::stringstream text;
    text << listing.rdbuf();
    for (const std::string& path : paths) {
        const std::filesystem::path asked(path);
        EXPECT_EQ(asked.parent_path().filename(), "sounds") << path;
        const std::string file = asked.filename().string();
        // The quotes are part of the search, so "hit.wav" is not taken as listed merely because a
        // longer name such as "bighit.wav" is.
        EXPECT_NE(text.str().find("\"" + file + "\""), std::string::npos) << file << " is not listed";
        EXPECT_TRUE(std::filesystem::exists(soundsFolder() / file)) << file;
    }

    boot();
    for (const char* key : {"MUSIC_Main_Loop",
                            "MUSIC_Main_Fast_Loop",
                            "MUSIC_Boss_Loop",
                            "MUSIC_Boss_Fast_Loop",
                            "MUSIC_Shop_Loop",
                            "UI_Button_Press_Close",
                            "UI_Target_Progression_Increase",
                            "UI_Award_Panel_Loop",
                            "EVENT_Target_Miss",
                            "EVENT_Attack_default",
                            "EVENT_Target_Hit_Normal",
                            "EVENT_Target_Hit_Coin_Critical",
                            "EVENT_Target_Hit_MegaCoin",
                            "EVENT_Target_Hit_Quest_Critical",
                            "EVENT_Special_Strength_Loop",
                            "EVENT_Special_Shield_Loop",
                            "EVENT_Special_Ice_Loop",
                            "EVENT_Campfire_Activate",
                            "EVENT_Prize_Machine_Prize_Loop",
                            "UI_Award_Panel_Appear_x1",
                            "UI_Award_Panel_Appear_x1000",
                            "UI_Award_Panel_Appear_x2000",
                            "VO_Enemy_bat_Enter",
                            "VO_Enemy_dummy_Death",
                            "VO_Enemy_dragon_Taunt",
                            "VO_Enemy_slime_Attack",
                            "VO_Hero_knight_Attack",
                            "VO_Hero_monk_Death",
                            "AMBIENT_forest",
                            "AMBIENT_desert"}) {
        // Ambiences are looked up as plain events here, not as compounds.
        const SoundEvent* e = controller->library->eventForKey(key);
        ASSERT_NE(e, nullptr) << key;
        EXPECT_FALSE(e->clipList.empty()) << key;
        // The naming rule decides what has to loop: "UI_Award_Panel_Loop" by its ending,
        // "AMBIENT_forest" by its beginning, and the campfire as the one exception by name.
        // "UI_Award_Panel_Appear_x1" fits none of these and must play once. A new looping key
        // needs to follow the rule or be added here.
        const bool loopKey = std::string_view(key).ends_with("_Loop") ||
                             std::string_view(key) == "EVENT_Campfire_Activate" ||
                             std::string_view(key).starts_with("AMBIENT_");
        EXPECT_EQ(e->loops, loopKey) << key;
        if (soundkeys::isMusicKey(key)) {
            EXPECT_EQ(e->mixingGroup, "Music") << key;
        }
    }
    // With no sword sound of its own, an attack falls back to the default one.
    SoundPlatformHooks::current().wornWeaponId = [] { return std::string("weapon_sword_standard"); };
    EXPECT_EQ(SoundController::getWeaponSpecificSoundEventKey("EVENT_Attack_"), "EVENT_Attack_default");
}
