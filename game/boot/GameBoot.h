#pragma once
// Everything main() does after parsing the command line: folders, preferences, the engine,
// the scenes, and the runner.

#include "game/boot/CommandLine.h"
#include "game/scenes/GameScenes.h"

namespace engine {
class Engine;
}

int runGame(const CommandLine& commandLine);

// What every run of the game does once its folders and preferences are in place: the device's
// facts, the hooks between the layers, the scenes registered and the first one loading. The tests
// of the real scenes start the game through here too, so a wiring fault shows in them.
void startGame(engine::Engine& engine, const GameSceneOptions& options, bool headless);
