/*
 * Static calls look up the one controller and forward to its instance methods. bootstrap has to
 * run before any play, since it fills the source pool and the library that plays draw on. Effects
 * go through playEvent to nextController, while music keys branch off into crossfadeQueue, which
 * processCrossfadeQueue works through once activateMusicEventQueue or turnMusicOn has opened it.
 * The CurrentKey of each source ties these paths together: it is what concurrent plays are counted
 * by, and a music key in it makes nextController pass the source over as long as another one can
 * be had.
 */
#include "fx/audio/SoundController.h"

#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/audio/PersistentListener.h"
#include "fx/audio/SoundKeys.h"
#include "fx/audio/SoundPlatformHooks.h"
#include "state/pause/ApplicationPauseController.h"

#include <algorithm>
#include <string>

using engine::Handle;
using engine::Transform;

namespace {

// The handle is a function-level static, so it is built on first use and does not depend on the
// order in which static objects are set up.
Handle<SoundController>& cachedInstance() {
    static Handle<SoundController> cached;
    return cached;
}

// The pan points are kept outside the controller, so their static getters work without looking up
// an instance and yield null until createPanTransforms has run.
Handle<Transform>& panLeft() {
    static Handle<Transform> t;
    return t;
}

Handle<Transform>& panRight() {
    static Handle<Transform> t;
    return t;
}

// Erases every occurrence of what, which must not be empty or the search would find the same place
// forever. The search resumes at the erased position, so text that closes up into a new match is
// caught too.
void replaceAll(std::string& text, std::string_view what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

} // namespace

// --- static front ---

SoundController* SoundController::instance() {
    // The scene is searched only while the cached handle yields null. A failed search is not
    // remembered, so the next call searches and logs again.
    if (SoundController* cached = cachedInstance().get()) return cached;
    SoundController* found = engine::findObjectOfType<SoundController>();
    cachedInstance() = found;
    if (found == nullptr)
        TDebug::LogError(
            "[SoundController] Could not locate a SoundController object. You have to have exactly one "
            "SoundController in the scene.");
    return found;
}

AudioSourceController* SoundController::playSoundEvent(std::string_view eventKey, Transform* location) {
    SoundController* c = instance();
    return c ? c->playEvent(eventKey, location) : nullptr;
}

AudioSourceController* SoundController::playSoundEvent(const SoundEvent* theEvent, Transform* location) {
    SoundController* c = instance();
    return c ? c->playEventObject(theEvent, location) : nullptr;
}

AudioSourceController* SoundController::playLoopingEvent(std::string_view eventKey, std::string_view loopID,
                                                         Transform* location) {
    SoundController* c = instance();
    return c ? c->startLoopEvent(eventKey, loopID, location) : nullptr;
}

void SoundController::stopLoopingEvent(std::string_view loopID) {
    if (SoundController* c = instance()) c->stopLoopEvent(loopID);
}

void SoundController::playCompoundEvent(std::string_view eventKey) {
    if (SoundController* c = instance()) c->startCompoundEvent(eventKey);
}

void SoundController::stopCompoundEvent(std::string_view eventKey) {
    if (SoundController* c = instance()) c->endCompoundEvent(eventKey);
}

bool SoundController::soundEventExists(std::string_view eventKey) {
    SoundController* c = instance();
    SoundLibrary* lib = c ? c->library.get() : nullptr;
    return lib != nullptr && lib->eventExists(eventKey);
}

bool SoundController::isSoundEventLooping(std::string_view eventKey) {
    SoundController* c = instance();
    SoundLibrary* lib = c ? c->library.get() : nullptr;
    const SoundEvent* e = lib ? lib->eventForKey(eventKey) : nullptr;
    return e != nullptr && e->loops;
}

// With a start of "shoot_" and the weapon id "weapon_sword" this tries "shoot_custom_sword" and
// falls back to "shoot_default". Only the custom key is checked against the library; the default
// is returned whether or not it exists.
std::string SoundController::getWeaponSpecificSoundEventKey(std::string_view eventKeyStart) {
    std::string weapon = SoundPlatformHooks::currentWeaponId();
    replaceAll(weapon, "weapon_");
    std::string custom = std::string(eventKeyStart) + "custom_" + weapon;
    if (soundEventExists(custom)) return custom;
    return std::string(eventKeyStart) + "default";
}

// Without a controller the answer is false, the same as when the switch is off.
bool SoundController::isSoundOn() {
    SoundController* c = instance();
    return c != nullptr && c->soundIsOn;
}

bool SoundController::isMusicOn() {
    SoundController* c = instance();
    return c != nullptr && c->musicIsOn;
}

void SoundController::toggleSound() {
    SoundController* c = instance();
    if (c == nullptr) return;
    if (c->soundIsOn)
        c->turnSoundOff();
    else
        c->turnSoundOn();
}

void SoundController::toggleMusic() {
    SoundController* c = instance();
    if (c == nullptr) return;
    if (c->musicIsOn)
        c->turnMusicOff();
    else
        c->turnMusicOn();
}

Transform* SoundController::PanLeftTransform() {
    return panLeft().get();
}
void SoundController::setPanLeftTransform(Transform* transform) {
    panLeft() = transform;
}
Transform* SoundController::PanRightTransform() {
    return panRight().get();
}
void SoundController::setPanRightTransform(Transform* transform) {
    panRight() = transform;
}

// --- boot ---

engine::GameObject* SoundController::listenerObject() {
    if (PersistentListener* listener = engine::findObjectOfType<PersistentListener>())
        return listener->gameObject();
    // Without the listener the pool still needs a home; keeping it on this object lets the game
    // play, only without surviving scene loads.
    TDebug::LogError("[SoundController] Could not find a PersistentListener; the sound sources stay on the "
                     "SoundController object.");
    return gameObject();
}

// Sources are appended, so this must run once per controller; the booted flag in bootstrap sees to
// that. A sourceCount of 0 leaves the pool empty, and nextController then returns null for each
// request.
void SoundController::placeSourcesNextToListener() {
    engine::GameObject* parent = listenerObject();
    for (int i = 0; i < sourceCount; ++i) {
        engine::GameObject* object =
            engine::GameObject::create("AudioSourceController " + std::to_string(i), parent);
        // Local zero puts the source exactly at the parent, which is the listener's object when
        // there is one.
        object->transform()->setLocalPosition({0, 0, 0});
        auto* source = object->addComponent<engine::AudioSource>();
        source->setPlayOnAwake(false);
        source->setSpatialBlend(AudioSourceControllerTemplate.spatialBlend);
        source->setPriority(AudioSourceControllerTemplate.priority);
        source->setOutputAudioMixerGroup(AudioSourceControllerTemplate.mixerGroup);
        auto* controller = object->addComponent<AudioSourceController>();
        controller->mySource = source;
        effectSources.emplace_back(controller);
    }
}

void SoundController::createPanTransforms() {
    engine::GameObject* parent = listenerObject();
    engine::GameObject* left = engine::GameObject::create("PanLeftTransform", parent);
    left->transform()->setLocalPosition({-1, 0, 0});
    engine::GameObject* right = engine::GameObject::create("PanRightTransform", parent);
    right->transform()->setLocalPosition({1, 0, 0});
    setPanLeftTransform(left->transform());
    setPanRightTransform(right->transform());
}

// The order matters: the switches at the end stop pooled sources or ask for the main music, so the
// pool and the library must already exist. A second call does nothing.
void SoundController::bootstrap() {
    if (booted) return;
    booted = true;
    placeSourcesNextToListener();
    createPanTransforms();
    if (soundLibraryTemplate) {
        engine::GameObject* copy = engine::GameObject::create("SoundLibrary", gameObject()->parent());
        auto* lib = copy->addComponent<SoundLibrary>();
        lib->copyFrom(*soundLibraryTemplate);
        lib->bootstrap();
        library = lib;
    }
    // A missing preference counts as 1, so a first run starts with the switch on. The turn methods
    // also write the value back.
    if (engine::PlayerPrefs::getInt(kSoundPreference, 1) == 1)
        turnSoundOn();
    else
        turnSoundOff();
    if (engine::PlayerPrefs::getInt(kMusicPreference, 1) == 1)
        turnMusicOn();
    else
        turnMusicOff();
    ApplicationPauseController::registerForPauses(this);
}

// Undoes the registration made at the end of bootstrap, so a controller that never booted has
// nothing to undo. The pause controller may already be gone at teardown, hence the check.
void SoundController::onDestroy() {
    if (booted && ApplicationPauseController::instanceIfPresent() != nullptr)
        ApplicationPauseController::deregisterForPauses(this);
}

// --- plays ---

AudioSourceController*
SoundController::nextController(const std::vector<Handle<AudioSourceController>>& controllers) {
    // Picks a source in three passes: the next idle one in round-robin order, else the effect that
    // started first, else the first entry. Each pass also sets the source's SoundIsOn from the
    // effects switch, which music callers must then override. The result can be null.
    if (controllers.empty()) {
        TDebug::LogError(
            "[SoundController] We're somehow asking for the next controller before we've actually "
            "created any controllers. WAT?");
        return nullptr;
    }
    const int count = static_cast<int>(controllers.size());
    auto missing = [](int index) {
        TDebug::LogError(
            "[SoundController] A null AudioSourceController was found in the controllers list at index: " +
            std::to_string(index));
    };
    for (int step = 0; step < count; ++step) {
        // Wraps the index both ways. With 10 sources and currentIndex 9, steps 0 and 1 give 9 and
        // 0. The added count covers a negative currentIndex, since % keeps the sign: -1 becomes 9.
        const int index = ((currentIndex + step) % count + count) % count;
        AudioSourceController* source = controllers[static_cast<size_t>(index)].get();
        if (source == nullptr) {
            missing(index);
            continue;
        }
        // An idle source that still carries a music key is reserved, for example music stopped on
        // return from a pause that will be restarted later.
        if (source->isPlaying() || soundkeys::isMusicSourceKey(source->CurrentKey)) continue;
        source->SoundIsOn = soundIsOn;
        currentIndex = (index + 1) % count;
        return source;
    }
    // Everything usable is busy, so the effect with the smallest StartTime is taken; on a tie the
    // lower index wins. currentIndex stays where it is.
    AudioSourceController* oldest = nullptr;
    for (int index = 0; index < count; ++index) {
        AudioSourceController* source = controllers[static_cast<size_t>(index)].get();
        if (source == nullptr) {
            missing(index);
            continue;
        }
        if (soundkeys::isMusicSourceKey(source->CurrentKey)) continue;
        if (oldest == nullptr || source->StartTime < oldest->StartTime) oldest = source;
    }
    if (oldest != nullptr) {
        oldest->SoundIsOn = soundIsOn;
        return oldest;
    }
    // Reached only when each entry is null or carries a music key. The first entry is given out
    // whatever it holds.
    AudioSourceController* first = controllers.front().get();
    if (first != nullptr) first->SoundIsOn = soundIsOn;
    return first;
}

// Keys are compared exactly here, including case, unlike the music comparisons that go through
// equalsIgnoringCase.
int SoundController::EventPlayingCount(std::string_view checkEvent) const {
    int n = 0;
    for (const auto& h : effectSources)
        if (const AudioSourceController* s = h.get(); s && s->isPlaying() && s->CurrentKey == checkEvent) ++n;
    return n;
}

bool SoundController::isCurrentlyPlayingVO() const {
    for (const auto& h : effectSources)
        if (const AudioSourceController* s = h.get();
            s && s->isPlaying() && soundkeys::beginsWith(s->CurrentKey, "vo_"))
            return true;
    return false;
}

void SoundController::releaseLayerSource(AudioSourceController* source) {
    if (source == nullptr) return;
    source->stopSource();
    // Only a layer key is cleared, because it is the key that holds the source back from
    // nextController. Any other key is left as it is.
    if (soundkeys::isMusicLayerKey(source->CurrentKey)) source->CurrentKey.clear();
}

// Returns null when the key is empty, an ad is showing, no source or library is available, or the
// key has reached its limit.
AudioSourceController* SoundController::playEvent(std::string_view eventKey, Transform* location) {
    if (eventKey.empty() || adIsShowing) return nullptr;
    if (soundkeys::isMusicKey(eventKey)) {
        crossfadeToMusic(eventKey, 1.0f);
        // This is the music source of the moment, not the one the request will use: the crossfade
        // starts later, so it may still carry the previous track or be null.
        return musicController.get();
    }
    AudioSourceController* source = nextController(effectSources);
    SoundLibrary* lib = library.get();
    if (source == nullptr || lib == nullptr) return nullptr;
    // With the default limit of 3, a fourth play is refused while three sources still sound the
    // same key.
    if (EventPlayingCount(eventKey) >= maxConcurrentPlaysPerEvent) return nullptr;
    lib->playKeyedSoundEventOnSource(eventKey, source, masterVolume, location);
    if (soundkeys::isMusicLayerKey(eventKey)) {
        if (AudioSourceController* previous = musicLayerController.get()) {
            // A copy is needed because releaseLayerSource clears CurrentKey, and stopLoopEvent
            // still works with the id it was given by view.
            const std::string previousKey = previous->CurrentKey;
            // The layer's own key serves as the loop id. If such a loop exists, stopLoopEvent also
            // sets musicLayerController to null, which is how the next check knows the release has
            // been done.
            stopLoopEvent(previousKey);
            // A layer played without a loop id is in no loop entry; it must still make way.
            if (previous != source && previous == musicLayerController.get()) releaseLayerSource(previous);
        }
        // Set only after the old layer is gone, because stopLoopEvent would otherwise see the new
        // source as the current layer.
        musicLayerController = source;
    }
    return source;
}

AudioSourceController* SoundController::playEventObject(const SoundEvent* theEvent, Transform* location) {
    if (theEvent == nullptr || adIsShowing) return nullptr;
    if (EventPlayingCount(theEvent->eventKey) >= maxConcurrentPlaysPerEvent) return nullptr;
    AudioSourceController* source = nextController(effectSources);
    if (source == nullptr) return nullptr;
    theEvent->playOnSourceWithVolume(source, masterVolume, location);
    return source;
}

// --- loops and ambiences ---

AudioSourceController* SoundController::startLoopEvent(std::string_view soundKey, std::string_view loopID,
                                                       Transform* location) {
    // The old loop stops before the new one is tried, so an id never has two sources. If the new
    // play is refused, the old loop stays stopped and the id has no entry.
    stopLoopEvent(loopID);
    AudioSourceController* source = playSoundEvent(soundKey, location);
    if (source == nullptr) return nullptr;
    // Ids go through soundkeys::lower here and in stopLoopEvent, so both sides agree on the map
    // key.
    loopControllers[soundkeys::lower(loopID)] = source;
    return source;
}

void SoundController::stopLoopEvent(std::string_view loopID) {
    auto it = loopControllers.find(soundkeys::lower(loopID));
    // An unknown id ends the call here, so the layer check below applies only to ids that were in
    // the map.
    if (it == loopControllers.end()) return;
    // Taken out before the erase, which invalidates the iterator.
    AudioSourceController* source = it->second.get();
    loopControllers.erase(it);
    if (source != nullptr) source->stopSource();
    AudioSourceController* layer = musicLayerController.get();
    // Applies to a layer that was looped under its own event key. The handle is emptied first,
    // then the source is stopped and its key cleared.
    if (layer != nullptr && layer->CurrentKey == loopID) {
        musicLayerController = nullptr;
        releaseLayerSource(layer);
    }
}

void SoundController::startCompoundEvent(std::string_view soundKey) {
    SoundLibrary* lib = library.get();
    CompoundSoundEvent* compound = lib ? lib->compoundEventForKey(soundKey) : nullptr;
    if (compound == nullptr) return;
    // An ambience that is already running is left alone, so its countdown is not reset. Keeping
    // the list free of duplicates also means update counts each event down once per frame and
    // endCompoundEvent has one entry to remove.
    if (std::find(compoundControllers.begin(), compoundControllers.end(), compound) !=
        compoundControllers.end())
        return;
    compoundControllers.push_back(compound);
    compound->startBackgroundLoop();
    compound->resetCountdown();
}

void SoundController::endCompoundEvent(std::string_view soundKey) {
    SoundLibrary* lib = library.get();
    CompoundSoundEvent* compound = lib ? lib->compoundEventForKey(soundKey) : nullptr;
    if (compound == nullptr) return;
    auto it = std::find(compoundControllers.begin(), compoundControllers.end(), compound);
    if (it == compoundControllers.end()) return;
    compoundControllers.erase(it);
    compound->stopBackgroundLoop();
}

void SoundController::update() {
    if (compoundControllers.empty()) return;
    if (!library) {
        // The events live in the library; without it there is nothing left to count down.
        compoundControllers.clear();
        return;
    }
    const float dt = engine::Time::deltaTime();
    // A copy: a one-shot may not change the list, but a stop from elsewhere could.
    const std::vector<CompoundSoundEvent*> running = compoundControllers;
    for (CompoundSoundEvent* compound : running)
        compound->countdownToEvent(dt);
}

// --- music ---

void SoundController::crossfadeToMusic(std::string_view eventKey, float crossfadeDelay) {
    // Until the queue is opened only the latest request is kept: asking for A and then B leaves
    // just B waiting.
    if (!musicEventQueueActive) crossfadeQueue.clear();
    AudioSourceController* music = musicController.get();
    // Asking for the track that is already current cancels whatever was waiting.
    if (music != nullptr && soundkeys::equalsIgnoringCase(music->CurrentKey, eventKey))
        crossfadeQueue.clear();
    else
        crossfadeQueue.emplace_back(eventKey);
    // Only the first entry starts a timer. If A is queued and B follows during the delay, the size
    // is 2 and no second timer is made; B is picked up when A's crossfade ends.
    if (SoundPlatformHooks::isOtherMusicPlaying() || crossfadeQueue.size() != 1) return;
    // The delayed call holds a handle, not this, because the controller may be destroyed before
    // the delay is over.
    Handle<SoundController> self(this);
    AnimationHelper::playAfterDelay(this, crossfadeDelay, [self] {
        if (SoundController* me = self.get()) me->processCrossfadeQueue();
    });
}

// Opens the queue. Before this, a delayed processCrossfadeQueue finds the flag off and leaves the
// entries waiting.
void SoundController::activateMusicEventQueue() {
    musicEventQueueActive = true;
    processCrossfadeQueue();
}

// The first track starts at once and is popped at once, so the loop goes on to the next entry.
// With a track already current, one crossfade is started and the call returns; its completion pops
// the entry and calls this method again.
void SoundController::processCrossfadeQueue() {
    while (musicEventQueueActive && !crossfadeQueue.empty()) {
        const std::string head = crossfadeQueue.front();
        AudioSourceController* previous = musicController.get();
        if (previous != nullptr && soundkeys::equalsIgnoringCase(previous->CurrentKey, head)) {
            crossfadeQueue.clear();
            return;
        }
        AudioSourceController* source = nextController(effectSources);
        if (source == nullptr) return;
        // nextController has just set this from the effects switch, but music follows its own
        // switch.
        source->SoundIsOn = musicIsOn;
        SoundLibrary* lib = library.get();
        if (previous != nullptr) {
            // Starts silent, so the fade below brings the new track up from 0 while the old one
            // goes down.
            if (lib) lib->playKeyedSoundEventOnSource(head, source, 0.0f, nullptr);
            if (musicIsOn) {
                source->fadeTo(musicMasterVolume, crossfadeTime);
                source->restartSource();
            }
            // The new source becomes current even with music off; it then stays at volume 0 until
            // turnMusicOn fades it up. The head entry remains queued during the fade, so a request
            // arriving meanwhile makes the size 2 and starts no second fade.
            musicController = source;
            Handle<SoundController> self(this);
            Handle<AudioSourceController> old(previous);
            previous->fadeTo(0.0f, crossfadeTime, [self, old] {
                if (SoundController* me = self.get()) {
                    // The queue can have been emptied during the fade, by a request for the track
                    // already playing.
                    if (!me->crossfadeQueue.empty()) {
                        me->crossfadeQueue.pop_front();
                        me->processCrossfadeQueue();
                    }
                }
                // The old source is released after the next entry has been processed. Until then
                // its music key keeps it reserved, so the next track is not placed on a source
                // that is about to be stopped.
                if (AudioSourceController* o = old.get()) {
                    o->stopSource();
                    o->CurrentKey.clear();
                }
            });
            return;
        }
        musicController = source;
        if (lib)
            lib->playKeyedSoundEventOnSource(head, source, musicIsOn ? musicMasterVolume : 0.0f, nullptr);
        crossfadeQueue.pop_front();
    }
}

// During a crossfade this already names the incoming track, since musicController changes when the
// fade starts. No value means no music source is known.
std::optional<std::string> SoundController::getCurrentMusicEventKey() const {
    if (const AudioSourceController* music = musicController.get()) return music->CurrentKey;
    return std::nullopt;
}

// --- switches ---

void SoundController::turnSoundOff() {
    soundIsOn = false;
    engine::PlayerPrefs::setInt(kSoundPreference, 0);
    // Loop entries stay in loopControllers although their sources stop, which is what lets
    // turnSoundOn bring them back.
    for (const auto& h : effectSources)
        if (AudioSourceController* s = h.get(); s && !soundkeys::isMusicSourceKey(s->CurrentKey))
            s->stopSource();
}

void SoundController::turnSoundOn() {
    soundIsOn = true;
    engine::PlayerPrefs::setInt(kSoundPreference, 1);
    // Only named loops resume; one-shot effects cut off by the switch do not come back.
    for (const auto& [id, h] : loopControllers)
        if (AudioSourceController* s = h.get(); s && !soundkeys::isMusicSourceKey(s->CurrentKey))
            s->restartSource();
}

void SoundController::turnMusicOff() {
    if (!musicIsOn) return;
    musicIsOn = false;
    // Saved before the check for other music, so the player's choice is kept even when no fade
    // follows.
    engine::PlayerPrefs::setInt(kMusicPreference, 0);
    if (SoundPlatformHooks::isOtherMusicPlaying()) return;
    if (AudioSourceController* m = musicController.get()) m->fadeTo(0.0f, 1.0f);
    if (AudioSourceController* l = musicLayerController.get()) l->fadeTo(0.0f, 1.0f);
}

void SoundController::turnMusicOn() {
    // Both conditions are needed: musicIsOn defaults to true, so at boot only the missing music
    // source lets the call go on and request the main music.
    if (musicIsOn && musicController) return;
    musicIsOn = true;
    engine::PlayerPrefs::setInt(kMusicPreference, 1);
    if (SoundPlatformHooks::isOtherMusicPlaying()) return;
    if (AudioSourceController* m = musicController.get()) m->fadeTo(masterVolume, crossfadeTime);
    if (AudioSourceController* l = musicLayerController.get()) l->fadeTo(masterVolume, crossfadeTime);
    // Tracks requested earlier are played now, and the queue stays open afterwards.
    if (!crossfadeQueue.empty()) {
        musicEventQueueActive = true;
        processCrossfadeQueue();
    }
    // During an ad the play is refused; the music source already known is kept rather than lost.
    if (AudioSourceController* music = playSoundEvent(kMainMusicKey, nullptr)) {
        musicController = music;
        music->restartSource();
    }
}

void SoundController::turnDownVolumeForAd() {
    // A second start while ducked would save the ducked volume and restore silence afterwards.
    if (adIsShowing) return;
    // Set before the ducking; while it is true, playEvent and playEventObject refuse new sounds,
    // so nothing starts at full volume during the ad.
    adIsShowing = true;
    for (const auto& h : effectSources)
        if (AudioSourceController* s = h.get()) s->duckToVolume(0.0f);
}

void SoundController::turnUpVolumeAfterAd() {
    adIsShowing = false;
    for (const auto& h : effectSources)
        if (AudioSourceController* s = h.get()) s->unDuck();
}

// Other music playing silences ours but leaves the switch on and the keys in place, so a later
// return without it restarts the same sources. With the music switch off nothing is touched.
void SoundController::appDidReturnFromPause() {
    if (!booted) return;
    AudioSourceController* music = musicController.get();
    AudioSourceController* layer = musicLayerController.get();
    if (SoundPlatformHooks::isOtherMusicPlaying() && musicIsOn) {
        if (music && music->isPlaying()) music->stopSource();
        if (layer && layer->isPlaying()) layer->stopSource();
    } else if (musicIsOn) {
        if (music == nullptr) {
            // No music source is known, so turnMusicOn gets past its early return and requests the
            // main music.
            turnMusicOn();
            return;
        }
        if (!music->isPlaying()) music->restartSource();
        if (layer && !layer->isPlaying()) layer->restartSource();
    }
}

namespace {

// The handle is taken by value so the coroutine keeps its own copy across the wait; the source may
// be destroyed within those five seconds, and then nothing is reset.
engine::Routine waitThenResetPriority(int oldPriority, Handle<AudioSourceController> controller) {
    co_await engine::WaitSeconds{5.0f};
    if (AudioSourceController* c = controller.get())
        if (engine::AudioSource* s = c->mySource.get()) s->setPriority(oldPriority);
}

} // namespace

engine::RoutineHandle SoundController::resetPriority(int oldPriority, AudioSourceController* theController) {
    return startRoutine(waitThenResetPriority(oldPriority, Handle<AudioSourceController>(theController)));
}

// Reads the template rather than the library copy, so the keys are available before bootstrap.
std::vector<std::string> SoundController::allEventKeys() const {
    return soundLibraryTemplate ? soundLibraryTemplate->allEventKeys() : std::vector<std::string>{};
}
