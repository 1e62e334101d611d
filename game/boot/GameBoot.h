#pragma once
// Everything main() does after parsing the command line: folders, preferences, the engine,
// the scenes, and the runner.

#include "game/boot/CommandLine.h"

int runGame(const CommandLine& commandLine);
