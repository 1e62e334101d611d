// Text look-ups by key in a language of 500 texts: a hit in the key's own case, a hit in another
// case, a text with a line break, and a miss after its first report; and loading languages of 10k to
// 50k texts.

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

// Loading a language file of N texts (setLanguage reads and decodes the whole file): the cost must
// grow with the file's size, not with the square of its number of keys.
void BM_LoadLanguage(benchmark::State& state) {
    TDebug::SetLogLevel(TDebug::LogLevel::None);
    engine::Engine engine;
    auto* controller = engine::GameObject::create("Localization")->addComponent<LocalizationController>();
    std::string json = "{";
    for (int64_t i = 0; i < state.range(0); ++i)
        json += "\"quest_text_key_" + std::to_string(i) + "\": \"A text of about forty characters, number " +
                std::to_string(i) + "\",";
    json.back() = '}';
    controller->englishJSON = TextResource::fromText("English", json);
    controller->supportedLanguages = {Language::English};
    for (auto _ : state)
        controller->setLanguage(Language::English);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_LoadLanguage)->Arg(10000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
