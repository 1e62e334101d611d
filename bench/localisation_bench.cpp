// Text look-ups by key in a language of 500 texts: a hit in the key's own case, a hit in another
// case, a text with a line break, and a miss after its first report.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/log/TDebug.h"
#include "ui/localisation/LocalizationController.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Scene {
    engine::Engine engine;
    LocalizationController* controller = nullptr;

    Scene() {
        TDebug::SetLogLevel(TDebug::LogLevel::None);
        controller = engine::GameObject::create("Localization")->addComponent<LocalizationController>();
        std::string json = "{";
        for (int i = 0; i < 500; ++i)
            json += "\"menu_label_" + std::to_string(i) + "\": \"Label number " + std::to_string(i) + "\",";
        json += "\"two_lines\": \"first<br>second\"}";
        controller->englishJSON = TextResource::fromText("English", json);
        controller->supportedLanguages = {Language::English};
        controller->setLanguage(Language::English);
        engine.step(1 / 60.f);
    }
};

void BM_LookupHit(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalizationController::stringForKey("menu_label_250"));
}
BENCHMARK(BM_LookupHit);

void BM_LookupHitOtherCase(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalizationController::stringForKey("MENU_Label_250"));
}
BENCHMARK(BM_LookupHitOtherCase);

void BM_LookupWithLineBreak(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalizationController::stringForKey("two_lines"));
}
BENCHMARK(BM_LookupWithLineBreak);

void BM_LookupMiss(benchmark::State& state) {
    Scene scene;
    LocalizationController::stringForKey("not_a_key"); // reported once, before timing
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalizationController::stringForKey("not_a_key"));
}
BENCHMARK(BM_LookupMiss);

} // namespace
