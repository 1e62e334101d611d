// The autotest bot's frame on the game's own scenes, as the headless runner drives a bot run:
// fixed 1/60 s frames, the text-measuring renderer (layout, no drawing), the bot playing from
// the first screen on. Three cases: without frame capture; with the capture as the bot run has
// it (ten small frames a second); and with a small frame captured on every frame. The capture's
// cost per frame is the difference to the first case; target: at most 1 ms a frame with a
// capture on every frame. The bot's 108000-frame run must stay under 9 s (83 us a frame).

#include "devtools/autotest/AutotestGifCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"
#include "engine/headless/render/MeasuringRenderer.h"
#include "engine/headless/render/SmallFrameGrabber.h"
#include "foundation/config/BuildTimeConfig.h"
#include "foundation/log/TDebug.h"
#include "game/boot/GameBoot.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

enum class Capture { Off, AsTheBotRun, EveryFrame };

void botFrame(benchmark::State& state, Capture capture) {
    const std::filesystem::path documents =
        std::filesystem::temp_directory_path() / ("snorvy-bot-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(documents);
    engine::Paths::setDocumentsDir(documents.string());
    engine::PlayerPrefs::setStore(std::make_unique<engine::MemoryPrefsStore>());
    // No network time: the servers are this machine's closed port.
    std::vector<std::string> args{"snorvy",
                                  "-autoTestingMode",
                                  "yes",
                                  "-autoTestingGifEnabled",
                                  capture == Capture::Off ? "no" : "yes",
                                  "-CloudTimeNTPServer1",
                                  "127.0.0.1:9",
                                  "-CloudTimeNTPServer2",
                                  "127.0.0.1:9",
                                  "-CloudTimeNTPServer3",
                                  "127.0.0.1:9"};
    BuildTimeConfig::setProcessArguments(args);
    engine::Screen::reset();
    engine::Random::initState(1);
    {
        engine::Engine engine;
        engine::headless::MeasuringRenderer renderer(engine::PixelSize{540, 960});
        engine::RenderSystem::install(engine, renderer);
        engine::headless::SmallFrameGrabber grabber;
        grabber.install();
        GameSceneOptions options;
        options.logLevel = TDebug::LogLevel::None;
        startGame(engine, options, true);
        auto step = [&engine] { engine.step(1.0f / 60.0f); };
        // A minute of play: past the boot, the hero pick and into the first fights.
        for (int i = 0; i < 3600; ++i)
            step();
        if (capture == Capture::EveryFrame) {
            AutotestGifCapture* gif = engine::findObjectOfType<AutotestGifCapture>();
            if (!gif || !gif->doCapture) {
                state.SkipWithError("no frame capture");
                return;
            }
            gif->delayBetweenCaptures = 0;
        }
        for (auto _ : state)
            step();
        engine::RenderSystem::uninstall(engine);
    }
    std::error_code ec;
    std::filesystem::remove_all(documents, ec);
}

BENCHMARK_CAPTURE(botFrame, no_capture, Capture::Off)
    ->Name("bot_frame/measuring/no_capture")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(botFrame, bot_run_capture, Capture::AsTheBotRun)
    ->Name("bot_frame/measuring/capture_10_fps")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(botFrame, capture_every_frame, Capture::EveryFrame)
    ->Name("bot_frame/measuring/capture_every_frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
