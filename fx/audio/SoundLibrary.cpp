/*
 * Builds two maps from lower-cased key to event and answers the lookups from them. copyFrom()
 * replaces the lists and leaves the maps empty, so bootstrap() has to follow before a key can be
 * found. Simple events and the background loops of compound events share one map, while the
 * compound events have their own.
 */
#include "fx/audio/SoundLibrary.h"

#include "fx/audio/SoundKeys.h"

namespace {

std::vector<std::string> keysOf(const std::vector<SoundEvent>& events,
                                const std::vector<CompoundSoundEvent>& compounds) {
    std::vector<std::string> keys;
    keys.reserve(events.size() + compounds.size());
    for (const SoundEvent& e : events)
        keys.push_back(e.eventKey);
    for (const CompoundSoundEvent& c : compounds)
        keys.push_back(c.eventKey);
    return keys;
}

} // namespace

std::vector<std::string> SoundLibraryTemplate::allEventKeys() const {
    return keysOf(soundEvents, compoundSoundEvents);
}

void SoundLibrary::copyFrom(const SoundLibraryTemplate& source) {
    // The maps go first: their pointers lead into the lists that are replaced below.
    eventMap.clear();
    compoundMap.clear();
    soundEvents = source.soundEvents;
    compoundSoundEvents = source.compoundSoundEvents;
}

void SoundLibrary::bootstrap() {
    eventMap.clear();
    compoundMap.clear();
    for (SoundEvent& e : soundEvents)
        eventMap[soundkeys::lower(e.eventKey)] = &e;
    for (CompoundSoundEvent& c : compoundSoundEvents) {
        compoundMap[soundkeys::lower(c.eventKey)] = &c;
        // The loop becomes playable by its own ID like a simple event. It is entered after the
        // simple events, so it replaces one with the same key.
        if (c.hasBackgroundLoop()) eventMap[soundkeys::lower(c.loopID())] = c.backgroundLoop.get();
    }
}

SoundEvent* SoundLibrary::eventForKey(std::string_view key) {
    auto it = eventMap.find(soundkeys::lower(key));
    return it == eventMap.end() ? nullptr : it->second;
}

CompoundSoundEvent* SoundLibrary::compoundEventForKey(std::string_view key) {
    auto it = compoundMap.find(soundkeys::lower(key));
    return it == compoundMap.end() ? nullptr : it->second;
}

// True for simple events and registered loops; the key of a compound event alone does not count.
bool SoundLibrary::eventExists(std::string_view eventKey) const {
    return eventMap.contains(soundkeys::lower(eventKey));
}

bool SoundLibrary::eventExistsSlow(std::string_view eventKey) const {
    for (const SoundEvent& e : soundEvents)
        if (e.eventKey == eventKey) return true;
    return false;
}

int SoundLibrary::getEventIndex(std::string_view eventKey) {
    const SoundEvent* found = eventForKey(eventKey);
    if (found == nullptr) return -1;
    // Compares addresses, not keys. With "Coin" at 0 and "coin" at 1 the map holds the second, so
    // either spelling gives 1. A compound event's loop is in the map but not in this list, so it
    // gives -1.
    for (size_t i = 0; i < soundEvents.size(); ++i)
        if (&soundEvents[i] == found) return static_cast<int>(i);
    return -1;
}

void SoundLibrary::playKeyedSoundEventOnSource(std::string_view key, AudioSourceController* sourceController,
                                               float masterVolume, engine::Transform* location) {
    if (sourceController == nullptr) return;
    if (SoundEvent* e = eventForKey(key)) e->playOnSourceWithVolume(sourceController, masterVolume, location);
}

std::vector<std::string> SoundLibrary::allEventKeys() const {
    return keysOf(soundEvents, compoundSoundEvents);
}
