// One frame of a fight on the game's own scenes: update, layout and SDL's software render at
// 540 x 960 of the scenery, the hero, an enemy, the curved track with its meshes, the HUD and a
// particle burst going off. Target: at most 2 ms.

#include "engine/core/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"
#include "engine/headless/render/SoftwareRenderer.h"
#include "foundation/config/BuildTimeConfig.h"
#include "foundation/log/TDebug.h"
#include "fx/particles/ParticleController.h"
#include "game/boot/GameBoot.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/tutorial/TutorialProgress.h"
#include "ui/menu/MenuController.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

Puzzle* livePuzzle() {
    for (Puzzle* p : engine::findObjectsOfType<Puzzle>())
        if (p->gameObject()->activeInHierarchy()) return p;
    return nullptr;
}

void fightFrame(benchmark::State& state) {
    const std::filesystem::path documents =
        std::filesystem::temp_directory_path() / ("snorvy-fight-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(documents);
    engine::Paths::setDocumentsDir(documents.string());
    engine::PlayerPrefs::setStore(std::make_unique<engine::MemoryPrefsStore>());
    // No network time: the servers are this machine's closed port.
    BuildTimeConfig::setProcessArguments({"snorvy", "-CloudTimeNTPServer1", "127.0.0.1:9",
                                          "-CloudTimeNTPServer2", "127.0.0.1:9", "-CloudTimeNTPServer3",
                                          "127.0.0.1:9"});
    engine::Screen::reset();
    engine::Random::initState(1);
    {
        engine::Engine engine;
        auto renderer = engine::headless::makeSoftwareRenderer(540, 960);
        if (!renderer) {
            state.SkipWithError("no software renderer");
            return;
        }
        engine::RenderSystem::install(engine, *renderer);
        GameSceneOptions options;
        options.logLevel = TDebug::LogLevel::None;
        startGame(engine, options, true);
        auto step = [&engine] { engine.step(1.0f / 60.0f); };
        for (int i = 0; i < 600; ++i) {
            step();
            auto* pause = engine::findObjectOfType<ApplicationPauseController>();
            if (pause && pause->appDidBoot()) break;
        }

        // A player past the training, in a wilds fight against a real enemy.
        for (TutorialStep done :
             {TutorialStep::CharacterSelect, TutorialStep::TargetDummy1, TutorialStep::TargetDummy2,
              TutorialStep::TargetDummy3, TutorialStep::FirstQuest})
            TutorialProgress::CompleteTutorialStep(done);
        AvatarController::instance()->unlockAvatarBody("hero_knight_1", 1);
        AvatarController::setCurrentAvatarBody("hero_knight_1", true);
        AvatarController::setCurrentAvatarHat("hat_helmet", true);
        PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
        overseer->startNewSession(overseer->generateWildsQuest(12), true);
        MenuController::switchMainGroup("GameView");
        MenuController::clearToMain();
        for (int i = 0; i < 180; ++i)
            step();
        Puzzle* puzzle = livePuzzle();
        if (!puzzle) {
            state.SkipWithError("no fight");
            return;
        }
        // The paddle runs to and fro without missing, as long as the benchmark lasts.
        puzzle->StartGameplay(false, true);
        puzzle->GhostTap();
        ParticleController* particles = ParticleController::instance();
        engine::Transform* burstAt = puzzle->target->transform();
        for (int i = 0; i < 30; ++i)
            step();

        int frame = 0;
        for (auto _ : state) {
            // A critical hit's burst every half second keeps particles on screen.
            if (frame++ % 30 == 0) particles->playParticleEventAtSource("Gameplay_targetCritEffect", burstAt);
            step();
        }
        state.counters["rasters"] = static_cast<double>(renderer->cacheStats().rasterisations);
        engine::RenderSystem::uninstall(engine);
    }
    std::error_code ec;
    std::filesystem::remove_all(documents, ec);
}

BENCHMARK(fightFrame)
    ->Name("fight_frame_540x960/software")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
