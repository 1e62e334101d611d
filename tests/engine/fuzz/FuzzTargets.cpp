/*
 * Feeds arbitrary bytes to the preferences store as its file and demands that whatever loads can
 * be read, saved and loaded again unchanged. A failed require marks the input as a finding.
 */
#include "tests/engine/fuzz/FuzzTargets.h"

#include "engine/core/PlayerPrefs.h"
#include "tests/support/fuzz/ScratchFolder.h"

#include <bit>
#include <chrono>
#include <variant>

namespace fuzzing {
namespace {

bool sameValue(const engine::MemoryPrefsStore::Value& a, const engine::MemoryPrefsStore::Value& b) {
    if (a.index() != b.index()) return false;
    // Floats are compared by their bits: a NaN then equals itself, and 0.0 differs from -0.0,
    // which == would get the other way round.
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace

void prefsFile(const uint8_t* data, size_t size) {
    const std::string path = scratchFile("prefs.json", data, size).string();
    engine::MemoryPrefsStore::Map loaded;
    {
        engine::JsonFilePrefsStore store(path, std::chrono::milliseconds(0));
        // A copy, since the comparison outlives this store.
        loaded = store.values();
        for (const auto& [key, value] : loaded) {
            (void)store.getInt(key, 0);
            (void)store.getFloat(key, 0);
            (void)store.getString(key, "");
        }
        require(store.save());
    }
    engine::JsonFilePrefsStore again(path, std::chrono::milliseconds(0));
    const engine::MemoryPrefsStore::Map& reread = again.values();
    // Equal sizes rule out extra keys, which the loop below would not notice.
    require(reread.size() == loaded.size());
    for (const auto& [key, value] : loaded) {
        auto found = reread.find(key);
        require(found != reread.end() && sameValue(found->second, value));
    }
}

const std::vector<Target>& engineTargets() {
    static const std::vector<Target> all = {
        {"prefs_file", prefsFile},
    };
    return all;
}

} // namespace fuzzing
