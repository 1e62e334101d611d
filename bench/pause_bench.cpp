// The whole leaving step with a player state of 500 keys: the clock's stamps, the registered
// items, and the local save (the cloud is off, as on the desktop).

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/log/TDebug.h"
#include "state/clock/TimeController.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Its callbacks do next to nothing, so the registered items add little beyond the cost of calling
// them.
struct Counter : engine::Component, IPauseable {
    int prepared = 0;
    void prepareForPause() override { ++prepared; }
    void appDidReturnFromPause() override {}
};

void BM_PauseSave500Keys(benchmark::State& state) {
    // mkdtemp overwrites the XXXXXX in place, so the string must be writable; afterwards it holds
    // the real folder name.
    std::string folder = (std::filesystem::temp_directory_path() / "snorvy-pause-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        TDebug::SetLogLevel(TDebug::LogLevel::None);
        engine::Paths::setDocumentsDir(folder);
        engine::PlayerPrefs::setStore(nullptr);
        // The inner block ends the engine's life before the folder is deleted below.
        engine::Engine engine;
        engine.step(1 / 60.f);
        auto* store = engine::GameObject::create("GameState")->addComponent<GameStateController>();
        store->bootstrap(nullptr);
        engine.step(1 / 60.f);
        auto* clock = engine::GameObject::create("TimeController")->addComponent<TimeController>();
        clock->bootstrap(nullptr);
        clock->bootstrapDidComplete(nullptr);
        auto* pause = engine::GameObject::create("Pause")->addComponent<ApplicationPauseController>();
        for (int i = 0; i < 5; ++i)
            ApplicationPauseController::registerForPauses(
                engine::GameObject::create("item")->addComponent<Counter>());
        // The values differ from key to key: key1 gets "value number 7919" and key499 "value
        // number 3951581".
        for (int i = 0; i < 500; ++i)
            GameStateController::setPlayerStringForKey("key" + std::to_string(i),
                                                       "value number " + std::to_string(i * 7919));
        // Booting is declared complete only after the items are registered and the 500 keys are
        // set, and before the first timed leave.
        pause->appDidCompleteBooting();
        for (auto _ : state) {
            // Only leaving is timed. The return runs with the clock stopped, so each iteration
            // leaves from a returned state rather than leaving twice in a row.
            pause->prepareToGoAway();
            state.PauseTiming();
            pause->refreshFromAway();
            state.ResumeTiming();
        }
    }
    // The documents path is static and outlasts this case, so it is changed before the folder it
    // named is removed.
    engine::Paths::setDocumentsDir("");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PauseSave500Keys)->Unit(benchmark::kMicrosecond);

} // namespace
