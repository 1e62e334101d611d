// Launch to the first screen that takes input, with the game's real scenes as the headless runner
// drives them (fixed 1/60 s frames, the text-measuring renderer): a new player's first screen is
// the hero pick, and it takes input once a tap at its first button would press that button.
// Reported in frames, in game time (frames / 60) and in wall time. No network: the reachability
// probe and the time servers point at a closed local port, so they fail at once, as offline.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/desktop/OpenALAudioDevice.h"
#include "engine/headless/render/MeasuringRenderer.h"
#include "foundation/config/BuildTimeConfig.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "game/boot/GameBoot.h"
#include "ui/menu/MenuController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kFirstScreen = "FitoutPanel";
constexpr int kFrameLimit = 600;

engine::GameObject* findActive(engine::GameObject* o, std::string_view name) {
    if (o == nullptr || !o->activeInHierarchy()) return nullptr;
    if (o->name() == name) return o;
    for (size_t i = 0; i < o->childCount(); ++i)
        if (engine::GameObject* found = findActive(o->child(i), name)) return found;
    return nullptr;
}

// Whether a tap on some button of the first screen would press it now.
bool takesInput(engine::Engine& engine) {
    if (engine::findObjectOfType<MenuController>() == nullptr ||
        !MenuController::panelIsShowing(kFirstScreen))
        return false;
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) return false;
    for (engine::GameObject* root : engine.allRootObjects())
        if (engine::GameObject* screen = findActive(root, kFirstScreen))
            for (engine::Button* button : screen->getComponentsInChildren<engine::Button>())
                if (events->wouldPress(button)) return true;
    return false;
}

void bootToFirstScreen(benchmark::State& state) {
    // As a headless run of the game: sounds on the null device.
    engine::desktop::installDesktopAudio(false);
    const std::string docs = (std::filesystem::temp_directory_path() / "snorvy-boot-bench").string();
    int frames = 0;
    double wallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(docs);
        engine::Paths::setDocumentsDir(docs);
        engine::Paths::ensureDir(docs);
        engine::PlayerPrefs::setStore(std::make_unique<engine::MemoryPrefsStore>());
        EnvironmentController::reset();
        engine::Screen::reset();
        BuildTimeConfig::setProcessArguments(
            {"boot_bench", "-internet probe url", "http://127.0.0.1:9/generate_204", "-CloudTimeNTPServer1",
             "127.0.0.1:9", "-CloudTimeNTPServer2", "127.0.0.1:9", "-CloudTimeNTPServer3", "127.0.0.1:9",
             "-CloudTimeHTTPFallbackEndpoint", "http://127.0.0.1:9/"});
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        {
            engine::Engine engine;
            engine::headless::MeasuringRenderer renderer({540, 960});
            engine::RenderSystem::install(engine, renderer);
            GameSceneOptions options;
            options.logLevel = TDebug::LogLevel::None;
            startGame(engine, options, true);
            for (frames = 0; frames < kFrameLimit && !takesInput(engine); ++frames)
                engine.step(1.0f / 60.0f);
            wallMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            engine.sendApplicationQuit();
            engine::RenderSystem::uninstall(engine);
        }
    }
    std::filesystem::remove_all(docs);
    if (frames >= kFrameLimit) state.SkipWithError("the first screen never took input");
    state.counters["frames"] = frames;
    state.counters["game_s"] = frames / 60.0;
    state.counters["wall_ms"] = wallMs;
}
BENCHMARK(bootToFirstScreen)
    ->Name("boot_to_first_screen")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);

} // namespace
