/*
 * Builds the game's sound events in code: the fixed rows of kEntries, four lines for each enemy
 * type, two for each hero and one ambience for each place. Clips are loaded while the library is
 * being built, and range() turns the pitch and volume bounds into curves. makeGameSoundLibrary
 * returns the whole set by value, and buildSoundLibrary puts it in the controller's template,
 * replacing what was there.
 */
#include "fx/audio/GameSoundLibrary.h"

#include "engine/core/Audio.h"
#include "fx/audio/SoundController.h"
#include "fx/audio/SoundLibrary.h"

#include <initializer_list>
#include <string>

namespace {

// Group names are stored as text in each event's mixingGroup. Only the MUSIC_ rows use this one;
// voices and ambience go to the effects group.
constexpr const char* kMusicGroup = "Music";
constexpr const char* kEffectsGroup = "SFX";

// One row of the table below. Designated initialisers must follow this order of declaration, and a
// field left out takes its default: a one-shot in the effects group with pitch and volume fixed at
// 1.
struct Entry {
    const char* key;
    // An initializer_list does not own its strings; this works because the rows are constants
    // initialised in place, which keeps the lists' arrays alive as long as the table.
    std::initializer_list<const char*> files; // without "sounds/" and ".wav"
    bool loops = false;
    const char* group = kEffectsGroup;
    // Set both bounds of a pair: minPitch = 1.1 alone would leave maxPitch at 1, giving a range
    // that runs from 1.1 down to 1.
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    float minVolume = 1.0f;
    float maxVolume = 1.0f;
};

// Random variation: a straight line from min to max over 0..1, sampled at a random point.
engine::AnimationCurve range(float minValue, float maxValue) {
    // Fixed values are written as the same literal twice, such as 0.5 and 0.5, so an exact float
    // comparison is enough to pick the flat curve.
    if (minValue == maxValue) return SoundEvent::flatCurve(minValue);
    engine::AnimationCurve curve = engine::AnimationCurve::linear(0.0f, minValue, 1.0f, maxValue);
    // Ping-pong wrapping keeps a sample taken outside 0..1 between the bounds: for 0.95 to 1.05,
    // time 1.25 reads as 0.75 and gives 1.025.
    curve.preWrapMode = engine::WrapMode::PingPong;
    curve.postWrapMode = engine::WrapMode::PingPong;
    return curve;
}

SoundEvent makeEvent(const Entry& e) {
    SoundEvent event(e.key);
    // A clip that does not load is left out and the rest are kept, so
    // EVENT_Target_Hit_Coin_Critical can lose one of its two files and still have a clip. With
    // none loaded, the event is still returned, with an empty clipList.
    for (const char* file : e.files)
        if (auto clip = engine::Audio::loadClip(std::string("sounds/") + file + ".wav"))
            event.clipList.push_back(clip);
    event.loops = e.loops;
    event.mixingGroup = e.group;
    event.pitch = range(e.minPitch, e.maxPitch);
    event.volume = range(e.minVolume, e.maxVolume);
    return event;
}

// Keys as the game's callers write them. Target hits are "EVENT_Target_Hit_" + the target kind
// (+ "_Critical"); attacks go through the weapon-specific key with its "default" fallback.
const Entry kEntries[] = {
    // Music: crossfaded through the queue.
    {.key = "MUSIC_Main_Loop", .files = {"music_menu_loop"}, .loops = true, .group = kMusicGroup},
    {.key = "MUSIC_Main_Fast_Loop", .files = {"music_fight_fast_loop"}, .loops = true, .group = kMusicGroup},
    {.key = "MUSIC_Boss_Loop", .files = {"music_fight_loop"}, .loops = true, .group = kMusicGroup},
    {.key = "MUSIC_Boss_Fast_Loop", .files = {"music_fight_fast_loop"}, .loops = true, .group = kMusicGroup},
    {.key = "MUSIC_Shop_Loop", .files = {"music_menu_loop"}, .loops = true, .group = kMusicGroup},
    // Interface.
    {.key = "UI_Button_Press", .files = {"tap"}},
    {.key = "UI_Button_Press_Close", .files = {"button_click"}},
    {.key = "UI_Target_Progression_Increase", .files = {"coin"}, .minPitch = 1.1f, .maxPitch = 1.2f},
    {.key = "UI_Award_Panel_Loop",
     .files = {"special_loop"},
     .loops = true,
     .minVolume = 0.6f,
     .maxVolume = 0.6f},
    {.key = "UI_Level_Up", .files = {"level_up"}},
    // Award panels: the sting grows with the amount.
    {.key = "UI_Award_Panel_Appear_x1", .files = {"award_small"}},
    {.key = "UI_Award_Panel_Appear_x1000", .files = {"award_medium"}},
    {.key = "UI_Award_Panel_Appear_x2000", .files = {"award_big"}},
    // The fight.
    {.key = "EVENT_Target_Hit_Normal", .files = {"hit"}, .minPitch = 0.95f, .maxPitch = 1.05f},
    {.key = "EVENT_Target_Hit_Normal_Critical", .files = {"hit_critical"}},
    {.key = "EVENT_Target_Hit_Coin", .files = {"coin"}, .minPitch = 0.95f, .maxPitch = 1.05f},
    {.key = "EVENT_Target_Hit_Coin_Critical", .files = {"coin", "hit_critical"}},
    {.key = "EVENT_Target_Hit_MegaCoin", .files = {"coin"}, .minPitch = 0.85f, .maxPitch = 0.9f},
    {.key = "EVENT_Target_Hit_MegaCoin_Critical", .files = {"coin"}, .minPitch = 0.75f, .maxPitch = 0.8f},
    {.key = "EVENT_Target_Hit_Quest", .files = {"hit"}, .minPitch = 1.1f, .maxPitch = 1.15f},
    {.key = "EVENT_Target_Hit_Quest_Critical",
     .files = {"hit_critical"},
     .minPitch = 1.1f,
     .maxPitch = 1.15f},
    {.key = "EVENT_Target_Miss", .files = {"miss"}},
    {.key = "EVENT_Attack_default", .files = {"hit"}, .minPitch = 0.9f, .maxPitch = 1.1f},
    {.key = "EVENT_Enemy_Defeat", .files = {"enemy_defeat"}},
    {.key = "EVENT_Potion", .files = {"potion"}},
    // One-shots for screens and potion effects that want their own sound.
    {.key = "EVENT_Special_Strength", .files = {"power_up"}},
    {.key = "EVENT_Special_Shield", .files = {"shield_up"}},
    {.key = "EVENT_Special_Lightning", .files = {"zap"}},
    {.key = "EVENT_Special_Ice", .files = {"freeze"}},
    {.key = "EVENT_Quest_Complete", .files = {"fanfare"}},
    {.key = "EVENT_Game_Over", .files = {"game_over"}},
    {.key = "EVENT_Prize_Machine_Dispense", .files = {"dispense"}},
    // Looping effects, started with the key as their own loop id.
    {.key = "EVENT_Special_Strength_Loop",
     .files = {"special_loop"},
     .loops = true,
     .minPitch = 0.8f,
     .maxPitch = 0.8f,
     .minVolume = 0.5f,
     .maxVolume = 0.5f},
    {.key = "EVENT_Special_Shield_Loop",
     .files = {"special_loop"},
     .loops = true,
     .minVolume = 0.5f,
     .maxVolume = 0.5f},
    {.key = "EVENT_Special_Ice_Loop",
     .files = {"special_loop"},
     .loops = true,
     .minPitch = 1.5f,
     .maxPitch = 1.5f,
     .minVolume = 0.4f,
     .maxVolume = 0.4f},
    {.key = "EVENT_Campfire_Activate", .files = {"campfire_loop"}, .loops = true},
    {.key = "EVENT_Prize_Machine_Prize_Loop",
     .files = {"special_loop"},
     .loops = true,
     .minPitch = 1.25f,
     .maxPitch = 1.25f,
     .minVolume = 0.5f,
     .maxVolume = 0.5f},
};

// Voices. Enemy keys are "VO_Enemy_" + the enemy's type (its picture's name without "enemy_"
// and the number) + the line; hero keys "VO_Hero_" + the body's name + the line. The entrance
// and the taunt share a clip, the taunt pitched up.
constexpr const char* kEnemyVoices[] = {"dummy",    "bat",   "slime", "thief", "goblin", "mushroom",
                                        "skeleton", "ghost", "wolf",  "golem", "dragon"};
// Each name produces an attack and a death event, so a new hero needs both clips.
constexpr const char* kHeroVoices[] = {"knight", "ranger", "mage", "rogue", "viking", "monk"};

// Makes a single-clip event in the effects group, its volume varying between 0.7 and 0.8. The
// event is returned even when the clip does not load, so its key is still filed in the library.
SoundEvent voice(const std::string& key, const std::string& file, float minPitch, float maxPitch) {
    SoundEvent event(key);
    if (auto clip = engine::Audio::loadClip("sounds/" + file + ".wav")) event.clipList.push_back(clip);
    event.mixingGroup = kEffectsGroup;
    event.pitch = range(minPitch, maxPitch);
    event.volume = range(0.7f, 0.8f);
    return event;
}

} // namespace

SoundLibraryTemplate makeGameSoundLibrary() {
    SoundLibraryTemplate library;
    // Room for one event per push_back below: 11 enemies times 4, 6 heroes times 2 and 4 ambiences
    // make 60 on top of the table. A count that falls behind costs only a reallocation, since the
    // vector still grows.
    library.soundEvents.reserve(std::size(kEntries) + std::size(kEnemyVoices) * 4 +
                                std::size(kHeroVoices) * 2 + 4);
    for (const Entry& e : kEntries)
        library.soundEvents.push_back(makeEvent(e));
    // The loop variable is a std::string because joining two character pointers with + would not
    // compile. For "bat", the first event is VO_Enemy_bat_Enter, loaded from
    // sounds/vo_bat_call.wav; each type needs three clips for its four events.
    for (const std::string type : kEnemyVoices) {
        const std::string key = "VO_Enemy_" + type, file = "vo_" + type;
        library.soundEvents.push_back(voice(key + "_Enter", file + "_call", 0.95f, 1.05f));
        library.soundEvents.push_back(voice(key + "_Taunt", file + "_call", 1.15f, 1.25f));
        library.soundEvents.push_back(voice(key + "_Attack", file + "_attack", 0.95f, 1.05f));
        // Equal bounds give a flat curve, so death lines play at an unvaried pitch.
        library.soundEvents.push_back(voice(key + "_Death", file + "_death", 1.0f, 1.0f));
    }
    for (const std::string name : kHeroVoices) {
        // For "mage" this gives VO_Hero_mage_Attack, loaded from sounds/vo_hero_mage_attack.wav.
        const std::string key = "VO_Hero_" + name, file = "vo_hero_" + name;
        library.soundEvents.push_back(voice(key + "_Attack", file + "_attack", 0.95f, 1.1f));
        library.soundEvents.push_back(voice(key + "_Death", file + "_death", 1.0f, 1.0f));
    }
    // The backgrounds' ambience: "AMBIENT_" + the background's name without "background_".
    for (const std::string place : {"forest", "cave", "snow", "desert"}) {
        // voice() supplies the clip and the group, then the loop flag and volume are overridden:
        // AMBIENT_cave loops sounds/ambient_cave_loop.wav at a fixed 0.8 instead of 0.7 to 0.8.
        SoundEvent event = voice("AMBIENT_" + place, "ambient_" + place + "_loop", 1.0f, 1.0f);
        event.loops = true;
        event.volume = range(0.8f, 0.8f);
        library.soundEvents.push_back(std::move(event));
    }
    return library;
}

void buildSoundLibrary(SoundController& controller) {
    // Assigns the template and nothing more; the clips have been loaded by the time it is stored.
    controller.soundLibraryTemplate = makeGameSoundLibrary();
}
