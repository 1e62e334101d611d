// The player state's save files: one save of a 500-key state (what the main thread pays, and the
// whole save with the worker's scramble, atomic write and fsync calls) and one load of that file
// (read, unscramble, verify, fill the store).
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "state/save/PersistentStorage.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A state shaped like the game's: short keys, comma-joined records, counters and dates.
void fill(PersistentStorage& store) {
    for (int i = 0; i < 500; ++i) {
        std::string n = std::to_string(i);
        std::string value;
        switch (i % 4) {
        case 0:
            value = std::to_string(i * 7919);
            break;
        case 1:
            value.append("3,120,0,17,5,0,0,1,2,").append(n);
            break;
        case 2:
            value.append("2026-03-01T12:00:").append(std::to_string(10 + i % 50)).append("Z");
            break;
        default:
            value.append("weapon_sword_standard,body_knight_").append(n).append(",hat_crown");
            break;
        }
        std::string key("k");
        key.append(n);
        store.setString(key, value);
    }
}

struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "snorvy-state-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : std::string();
        engine::Paths::setDocumentsDir(path);
        engine::Log::setStderrEnabled(false);
        PersistentStorage::setOnlineProbe([] { return false; });
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string stem() const { return path + "/core.dmp"; }
    std::string path;
};

// The frame's share of a save: the text taken, the job queued. The worker's part is waited for
// outside the timing, so saves never pile up.
void BM_SaveMainThread500Keys(benchmark::State& state) {
    Folder folder;
    PersistentStorage store;
    store.setFilePath(folder.stem());
    fill(store);
    for (auto _ : state) {
        store.markChanged();
        if (!store.save()) state.SkipWithError("the save was refused");
        state.PauseTiming();
        if (!store.flush()) state.SkipWithError("the save failed");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveMainThread500Keys)->Unit(benchmark::kMicrosecond);

void BM_SaveState500Keys(benchmark::State& state) {
    Folder folder;
    PersistentStorage store;
    store.setFilePath(folder.stem());
    fill(store);
    for (auto _ : state) {
        store.markChanged();
        if (!store.save() || !store.flush()) state.SkipWithError("the save failed");
    }
    state.counters["bytes"] = static_cast<double>(
        std::filesystem::file_size(PersistentStorage::ringFileName(folder.stem(), store.fileIndex(), false)));
}
BENCHMARK(BM_SaveState500Keys)->Unit(benchmark::kMicrosecond);

void BM_LoadAndVerify500Keys(benchmark::State& state) {
    Folder folder;
    {
        PersistentStorage store;
        store.setFilePath(folder.stem());
        fill(store);
        store.save();
        store.flush();
    }
    std::string file = PersistentStorage::ringFileName(folder.stem(), 1, false);
    for (auto _ : state) {
        PersistentStorage store;
        if (!store.loadAndVerifyV2(file)) state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(store.count());
    }
}
BENCHMARK(BM_LoadAndVerify500Keys)->Unit(benchmark::kMicrosecond);

void BM_SerialiseAndScramble500Keys(benchmark::State& state) {
    PersistentStorage store;
    fill(store);
    const std::string& sig = PersistentStorage::defaultSignature();
    for (auto _ : state)
        benchmark::DoNotOptimize(PersistentStorage::obfuscate(store.storeAsString(), sig));
}
BENCHMARK(BM_SerialiseAndScramble500Keys)->Unit(benchmark::kMicrosecond);

} // namespace
