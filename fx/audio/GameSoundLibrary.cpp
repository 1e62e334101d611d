#include "fx/audio/GameSoundLibrary.h"

#include "engine/core/Audio.h"
#include "fx/audio/SoundController.h"
#include "fx/audio/SoundLibrary.h"

#include <initializer_list>
#include <string>

namespace {

constexpr const char* kMusicGroup = "Music";
constexpr const char* kEffectsGroup = "SFX";

struct Entry {
    const char* key;
    std::initializer_list<const char*> files; // without "sounds/" and ".wav"
    bool loops = false;
    const char* group = kEffectsGroup;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    float minVolume = 1.0f;
    float maxVolume = 1.0f;
};

// Random variation: a straight line from min to max over 0..1, sampled at a random point.
engine::AnimationCurve range(float minValue, float maxValue) {
    if (minValue == maxValue) return SoundEvent::flatCurve(minValue);
    engine::AnimationCurve curve = engine::AnimationCurve::linear(0.0f, minValue, 1.0f, maxValue);
    curve.preWrapMode = engine::WrapMode::PingPong;
    curve.postWrapMode = engine::WrapMode::PingPong;
    return curve;
}

SoundEvent makeEvent(const Entry& e) {
    SoundEvent event(e.key);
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

} // namespace

SoundLibraryTemplate makeGameSoundLibrary() {
    SoundLibraryTemplate library;
    library.soundEvents.reserve(std::size(kEntries));
    for (const Entry& e : kEntries)
        library.soundEvents.push_back(makeEvent(e));
    return library;
}

void buildSoundLibrary(SoundController& controller) {
    controller.soundLibraryTemplate = makeGameSoundLibrary();
}
