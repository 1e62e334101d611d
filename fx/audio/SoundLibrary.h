#pragma once
// The game's sound events and ambiences, found by key without regard to case. The sound
// controller copies its template once at boot and plays everything through that copy; before
// bootstrap() every lookup finds nothing.

#include "engine/core/Component.h"
#include "fx/audio/CompoundSoundEvent.h"
#include "fx/audio/SoundEvent.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What a library is made from: the scene data that the controller copies at boot.
struct SoundLibraryTemplate {
    std::vector<SoundEvent> soundEvents;
    std::vector<CompoundSoundEvent> compoundSoundEvents;

    // Every key as written: the simple events in list order, then the compound events.
    std::vector<std::string> allEventKeys() const;
};

class SoundLibrary : public engine::Component {
public:
    std::vector<SoundEvent> soundEvents;
    std::vector<CompoundSoundEvent> compoundSoundEvents;

    void copyFrom(const SoundLibraryTemplate& source);

    // Fills the maps; a later entry under the same lower-cased key replaces an earlier one.
    void bootstrap();

    SoundEvent* eventForKey(std::string_view key);
    CompoundSoundEvent* compoundEventForKey(std::string_view key);
    bool eventExists(std::string_view eventKey) const;
    // Exact, case-sensitive walk of the simple events.
    bool eventExistsSlow(std::string_view eventKey) const;
    int getEventIndex(std::string_view eventKey);
    void playKeyedSoundEventOnSource(std::string_view key, AudioSourceController* sourceController,
                                     float masterVolume, engine::Transform* location);
    std::vector<std::string> allEventKeys() const;

private:
    // Point into soundEvents, compoundSoundEvents and the compounds' loops; the lists are not
    // changed after bootstrap().
    std::unordered_map<std::string, SoundEvent*> eventMap;
    std::unordered_map<std::string, CompoundSoundEvent*> compoundMap;
};
