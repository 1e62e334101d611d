/*
 * Runs one piece of input through three ways of loading a save store and through the scrambling
 * itself, and traps as soon as a rule is broken. A load that reports failure must leave the store
 * empty, and a store loaded from scrambled or cloud text must survive being written out and read
 * back.
 */
#include "tests/state/fuzz/SaveTextFuzz.h"

#include "state/save/PersistentStorage.h"
#include "state/save/Utf16Units.h"

#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {
namespace {

std::vector<uint16_t> unitsOf(std::string_view text) {
    std::vector<uint16_t> units;
    utf16units::forEachUnit(text, [&](uint16_t u) { units.push_back(u); });
    return units;
}

void require(bool condition) {
    if (!condition) __builtin_trap();
}

// A store that holds only what the format can carry must come back whole from its own text.
void checkRoundTrip(const PersistentStorage& store) {
    // One key or value that the format cannot carry ends the check for the whole store, since its
    // text could not be expected to bring that entry back.
    for (const auto& key : store.allKeys())
        if (!PersistentStorage::canStore(key) || !PersistentStorage::canStore(store.stringForKey(key, "")))
            return;
    auto copy = PersistentStorage::storageFromString(store.storeAsString());
    require(copy->allKeys() == store.allKeys());
    for (const auto& key : store.allKeys())
        require(copy->stringForKey(key, "") == store.stringForKey(key, ""));
}

} // namespace

void saveText(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string& sig = PersistentStorage::defaultSignature();

    PersistentStorage fromFile;
    if (fromFile.loadFromScrambledText(text))
        checkRoundTrip(fromFile);
    else
        require(fromFile.count() == 0);

    auto fromCloud = PersistentStorage::storageFromString(text);
    checkRoundTrip(*fromCloud);

    PersistentStorage fromRaw;
    if (!fromRaw.loadFromRaw(text)) require(fromRaw.count() == 0);

    // Scrambling keeps every UTF-16 unit, whatever the units are.
    std::string plain = PersistentStorage::unobfuscate(text, sig);
    // Compared as UTF-16 units because arbitrary bytes need not be valid UTF-8 and so need not
    // come back byte for byte.
    require(unitsOf(PersistentStorage::obfuscate(plain, sig)) == unitsOf(text));
    require(unitsOf(PersistentStorage::unobfuscate(PersistentStorage::obfuscate(plain, sig), sig)) ==
            unitsOf(plain));
    (void)PersistentStorage::checksumForString(text);
}

} // namespace fuzzing
