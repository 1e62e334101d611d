/*
 * Routes sound through one process-wide state that holds the device, clip cache, mixer and lists
 * of handles to sources and listeners. Sources register here and ask acquireVoice for a voice,
 * which may be taken from a less important source. Voices are dropped before their device is
 * replaced or destroyed, and advanceFrame moves the device on at most once per engine frame.
 */
#include "engine/core/Audio.h"

#include "engine/core/AudioListener.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/NullAudioDevice.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

namespace engine {
namespace {

struct AudioState {
    std::unique_ptr<AudioDevice> device;
    bool realDevice = false;
    std::unique_ptr<AudioClipLoader> loader;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    AudioMixer mixer;
    float masterVolume = 1.0f;
    std::vector<Handle<AudioSource>> sources;
    std::vector<Handle<AudioListener>> listeners;
    // Compared together with the frame number, since another engine can reach the same frame
    // count; the pointer is never dereferenced.
    const Engine* advancedEngine = nullptr;
    uint64_t advancedFrame = 0;
    bool warnedNoLoader = false;
};

// Never destroyed: sources and voices may still be released during static destruction.
AudioState& state() {
    static AudioState* s = new AudioState;
    return *s;
}

// Normalising gives different spellings one cache key: "sounds/../sounds/coin.wav" and
// "sounds/coin.wav" share a clip. It works on the text alone, so symbolic links are not followed.
std::string resolve(std::string_view path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return p.lexically_normal().string();
    return std::filesystem::path(Paths::join(Paths::dataDir(), path)).lexically_normal().string();
}

} // namespace

void Audio::dropAllVoices() {
    // Walks a copy, so a change to the registered list during a drop cannot invalidate the loop.
    auto sources = state().sources;
    for (auto& h : sources)
        if (AudioSource* s = h.get()) s->dropVoice();
}

AudioDevice& Audio::device() {
    auto& s = state();
    if (!s.device) {
        s.device = std::make_unique<NullAudioDevice>();
        s.realDevice = false;
    }
    return *s.device;
}

void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
    dropAllVoices();
    auto& s = state();
    // A NullAudioDevice passed in explicitly does not count as real, just like the one device()
    // creates on demand.
    s.realDevice = device && dynamic_cast<NullAudioDevice*>(device.get()) == nullptr;
    s.device = std::move(device);
    // Forgetting the last advance lets the new device move on in the current frame even if the old
    // one already did.
    s.advancedEngine = nullptr;
    s.advancedFrame = 0;
}

bool Audio::hasRealDevice() {
    return state().device && state().realDevice;
}

void Audio::setClipLoader(std::unique_ptr<AudioClipLoader> loader) {
    state().loader = std::move(loader);
    state().warnedNoLoader = false;
}

std::shared_ptr<AudioClip> Audio::loadClip(std::string_view path) {
    auto& s = state();
    if (path.empty()) return nullptr;
    std::string key = resolve(path);
    if (auto it = s.clips.find(key); it != s.clips.end()) return it->second;
    if (!s.loader) {
        // Warns once, until a loader is set or shutdown resets the flag, so repeated plays don't
        // flood the log.
        if (!s.warnedNoLoader)
            Log::warning("[Audio] No clip loader is installed; cannot load '" + key + "'.");
        s.warnedNoLoader = true;
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip;
    try {
        clip = s.loader->load(key);
    } catch (const std::exception& e) {
        Log::warning("[Audio] Loading '" + key + "' failed: " + e.what());
        clip = nullptr;
    }
    // Only successes are stored, which is why a failed path is tried again.
    if (clip) s.clips.emplace(std::move(key), clip);
    return clip;
}

void Audio::clearClipCache() {
    // Releases the cache's references only; a clip still held elsewhere lives on, and loading its
    // path again makes a second object.
    state().clips.clear();
}

AudioMixer& Audio::mixer() {
    return state().mixer;
}

float Audio::masterVolume() {
    return state().masterVolume;
}

void Audio::setMasterVolume(float volume) {
    // NaN and infinity leave the old volume in place; 1.5 becomes 1.
    if (std::isfinite(volume)) state().masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::advanceFrame() {
    auto& s = state();
    const Engine* e = Engine::current();
    uint64_t frame = Time::frameCount();
    if (e == nullptr || (e == s.advancedEngine && frame == s.advancedFrame)) return;
    s.advancedEngine = e;
    s.advancedFrame = frame;
    device().advance(Time::unscaledDeltaTime());
}

void Audio::shutdown() {
    // Must run while the device still exists. The source and listener lists are kept, so live
    // components stay registered afterwards.
    dropAllVoices();
    auto& s = state();
    s.device.reset();
    s.realDevice = false;
    s.loader.reset();
    s.clips.clear();
    s.mixer.clear();
    s.masterVolume = 1.0f;
    s.advancedEngine = nullptr;
    s.advancedFrame = 0;
    s.warnedNoLoader = false;
}

std::unique_ptr<AudioVoice> Audio::acquireVoice(AudioSource& source) {
    if (auto voice = device().createVoice()) return voice;
    // Out of voices: take one from the least important source that is less important than this one.
    auto& s = state();
    // The loop below uses h.get() without a null check and relies on this purge.
    std::erase_if(s.sources, [](const Handle<AudioSource>& h) { return h.isNone(); });
    AudioSource* victim = nullptr;
    for (auto& h : s.sources) {
        AudioSource* other = h.get();
        // Equal priority is not enough to lose a voice. For a new source at 128 with others
        // playing at 128, 200 and 250, the one at 250 gives way; on a tie the earliest registered
        // does.
        if (other == &source || !other->hasVoice() || other->priority() <= source.priority()) continue;
        if (victim == nullptr || other->priority() > victim->priority()) victim = other;
    }
    if (victim == nullptr) return nullptr;
    victim->dropVoice();
    // Can still be nullptr, so callers have to cope with getting no voice.
    return device().createVoice();
}

void Audio::addSource(AudioSource* source) {
    auto& list = state().sources;
    std::erase_if(list, [](const Handle<AudioSource>& h) { return h.isNone(); });
    list.emplace_back(source);
}

void Audio::removeSource(AudioSource* source) {
    std::erase_if(state().sources,
                  [source](const Handle<AudioSource>& h) { return h.isNone() || h.get() == source; });
}

void Audio::listenerEnabled(AudioListener* listener) {
    auto& list = state().listeners;
    // Removing an existing entry first prevents duplicates and moves a re-enabled listener to the
    // end, behind those activeListener tries earlier.
    std::erase_if(list,
                  [listener](const Handle<AudioListener>& h) { return h.isNone() || h.get() == listener; });
    list.emplace_back(listener);
    if (list.size() > 1)
        Log::warning(
            "[Audio] There are " + std::to_string(list.size()) +
                " audio listeners in the scene. Please ensure there is always exactly one audio listener.",
            listener);
}

void Audio::listenerDisabled(AudioListener* listener) {
    std::erase_if(state().listeners,
                  [listener](const Handle<AudioListener>& h) { return h.isNone() || h.get() == listener; });
}

AudioListener* Audio::activeListener() {
    for (auto& h : state().listeners)
        if (AudioListener* l = h.get(); l && l->isActiveAndEnabled()) return l;
    return nullptr;
}

} // namespace engine
