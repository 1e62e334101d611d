#pragma once
// The game's one audio manager. It owns a fixed pool of sources under the persistent listener,
// plays sound events by key from its library copy on the next free source (stealing the oldest
// effect when all are busy), keeps named loops, runs the music as a queue of crossfades with an
// optional layer, runs ambiences, persists the sound and music switches, ducks everything while
// an ad shows and repairs the music on return from the background.
//
// Other components never touch audio sources: they call the static operations with keys and get
// back the source that plays, or null when the play was refused.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "fx/audio/AudioSourceController.h"
#include "fx/audio/CompoundSoundEvent.h"
#include "fx/audio/SoundLibrary.h"
#include "state/pause/IPauseable.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

// The settings every pooled source is made with.
struct AudioSourceTemplate {
    float spatialBlend = 0.0f;
    int priority = 128;
    std::string mixerGroup;
};

class SoundController : public engine::Component, public IPauseable {
public:
    static constexpr const char* kSoundPreference = "TGG_sound_is_on";
    static constexpr const char* kMusicPreference = "TGG_music_is_on";
    static constexpr const char* kMainMusicKey = "MUSIC_Main_Loop";

    float masterVolume = 1.0f;
    bool soundIsOn = true;
    bool musicIsOn = true;
    AudioSourceTemplate AudioSourceControllerTemplate;
    // No template: the controller boots without a library and refuses every play.
    std::optional<SoundLibraryTemplate> soundLibraryTemplate;
    int sourceCount = 10;
    int maxConcurrentPlaysPerEvent = 3;
    int currentIndex = 0;
    bool adIsShowing = false;
    bool booted = false;
    engine::Handle<SoundLibrary> library;
    std::vector<engine::Handle<AudioSourceController>> effectSources;
    std::map<std::string, engine::Handle<AudioSourceController>> loopControllers;
    std::vector<CompoundSoundEvent*> compoundControllers;
    bool musicEventQueueActive = false;
    engine::Handle<AudioSourceController> musicController;
    engine::Handle<AudioSourceController> musicLayerController;
    float crossfadeTime = 1.0f;
    float musicMasterVolume = 1.0f;
    std::deque<std::string> crossfadeQueue;

    // --- static front ---
    static SoundController* instance();
    static AudioSourceController* playSoundEvent(std::string_view eventKey,
                                                 engine::Transform* location = nullptr);
    static AudioSourceController* playSoundEvent(const SoundEvent* theEvent,
                                                 engine::Transform* location = nullptr);
    static AudioSourceController* playLoopingEvent(std::string_view eventKey, std::string_view loopID,
                                                   engine::Transform* location = nullptr);
    static void stopLoopingEvent(std::string_view loopID);
    static void playCompoundEvent(std::string_view eventKey);
    static void stopCompoundEvent(std::string_view eventKey);
    static bool soundEventExists(std::string_view eventKey);
    static bool isSoundEventLooping(std::string_view eventKey);
    static std::string getWeaponSpecificSoundEventKey(std::string_view eventKeyStart);
    static bool isSoundOn();
    static bool isMusicOn();
    static void toggleSound();
    static void toggleMusic();

    // Points one unit left and right of the listener, to pass as a play location.
    static engine::Transform* PanLeftTransform();
    static void setPanLeftTransform(engine::Transform* transform);
    static engine::Transform* PanRightTransform();
    static void setPanRightTransform(engine::Transform* transform);

    // --- instance ---
    void bootstrap();
    AudioSourceController* playEvent(std::string_view eventKey, engine::Transform* location);
    void crossfadeToMusic(std::string_view eventKey, float crossfadeDelay);
    void activateMusicEventQueue();
    void processCrossfadeQueue();
    std::optional<std::string> getCurrentMusicEventKey() const;
    AudioSourceController* startLoopEvent(std::string_view soundKey, std::string_view loopID,
                                          engine::Transform* location);
    void stopLoopEvent(std::string_view loopID);
    void startCompoundEvent(std::string_view soundKey);
    void endCompoundEvent(std::string_view soundKey);
    void turnSoundOn();
    void turnSoundOff();
    void turnMusicOn();
    void turnMusicOff();
    void turnDownVolumeForAd();
    void turnUpVolumeAfterAd();
    void prepareForPause() override {}
    void appDidReturnFromPause() override;
    AudioSourceController*
    nextController(const std::vector<engine::Handle<AudioSourceController>>& controllers);
    int EventPlayingCount(std::string_view checkEvent) const;
    bool isCurrentlyPlayingVO() const;
    engine::RoutineHandle resetPriority(int oldPriority, AudioSourceController* theController);
    std::vector<std::string> allEventKeys() const;
    void placeSourcesNextToListener();
    void createPanTransforms();

    void update() override;
    void onDestroy() override;

private:
    AudioSourceController* playEventObject(const SoundEvent* theEvent, engine::Transform* location);
    // Stops a layer source that has been replaced or stopped and frees it for effects again.
    static void releaseLayerSource(AudioSourceController* source);
    engine::GameObject* listenerObject();
};
