// The foundation's hot paths: running configuration script lines, reading a cached tuning value,
// and posting a notification.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/script/CommandDispatch.h"
#include "foundation/script/SharedCommands.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A 10,000-line script of "setconfig" lines, queued and run in one processing call.
void BM_ScriptSetconfigLines(benchmark::State& state) {
    // The configuration values are static and outlive this case, so they are reset both here and
    // at the end to keep the cases apart.
    EnvironmentController::reset();
    SharedCommands::registerSharedCommands();
    std::vector<std::string> script;
    for (int i = 0; i < 10000; ++i)
        script.push_back("setconfig\tTuning Value " + std::to_string(i % 500) + "\t" + std::to_string(i));
    CommandDispatch& dispatch = CommandDispatch::shared();
    for (auto _ : state) {
        // Queueing is part of the measured time: every iteration pushes a queue and copies in the
        // whole script before processing it.
        dispatch.pushCommandQueue();
        dispatch.addCommands(script);
        dispatch.processCommandQueue(100000);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(script.size()));
    // kIsRate divides the total by the elapsed time, so 10 iterations count as 100,000 lines over
    // their run time.
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.iterations() * script.size()),
                                                   benchmark::Counter::kIsRate);
    EnvironmentController::reset();
}
BENCHMARK(BM_ScriptSetconfigLines)->Unit(benchmark::kMillisecond);

void BM_CachedIntForKey(benchmark::State& state) {
    EnvironmentController::reset();
    for (int i = 0; i < 300; ++i)
        EnvironmentController::addEnvironmentValueForKey(std::to_string(i),
                                                         "tuning value " + std::to_string(i));
    // The value comes first and the key second, so the measured key holds "7" among 300 filler
    // entries.
    EnvironmentController::addEnvironmentValueForKey("7", kLevelsPerCampInTheWildsKey);
    // One read before the loop keeps the cost of a first look-up out of the timing.
    benchmark::DoNotOptimize(EnvironmentController::intForKey(kLevelsPerCampInTheWildsKey));
    for (auto _ : state)
        benchmark::DoNotOptimize(EnvironmentController::intForKey(kLevelsPerCampInTheWildsKey));
    EnvironmentController::reset();
}
BENCHMARK(BM_CachedIntForKey);

void BM_CachedFloatForKeyOtherCase(benchmark::State& state) {
    EnvironmentController::reset();
    EnvironmentController::addEnvironmentValueForKey("0.25", "Chance For Coin Target In The Wilds");
    // The stored, warmed and timed spellings differ only in case, so the timed spelling is not the
    // one already read.
    benchmark::DoNotOptimize(EnvironmentController::floatForKey("chance for coin target in the wilds"));
    for (auto _ : state)
        benchmark::DoNotOptimize(EnvironmentController::floatForKey("CHANCE FOR COIN TARGET IN THE WILDS"));
    EnvironmentController::reset();
}
BENCHMARK(BM_CachedFloatForKeyOtherCase);

void BM_PostToTenObservers(benchmark::State& state) {
    engine::Engine engine;
    engine.step(1 / 60.f); // the bus delivers while the engine plays
    NotificationServer& bus = NotificationServer::instance();
    // The bus is a shared instance; observers left on it would add to the ten measured here.
    bus.clearAllNotifications();
    int64_t calls = 0;
    for (int i = 0; i < 10; ++i) {
        auto* owner = engine::GameObject::create("observer " + std::to_string(i));
        // The callback holds a reference to the local calls, so the observers must be cleared
        // before this function returns.
        bus.addObserver(owner, kCoinCountDidChange, [&calls](const std::any&) { ++calls; });
    }
    for (auto _ : state)
        bus.postNotification(kCoinCountDidChange);
    benchmark::DoNotOptimize(calls);
    bus.clearAllNotifications();
}
BENCHMARK(BM_PostToTenObservers);

} // namespace
