// Snorvy Quest: boots the first scene and runs the frame loop, in a window where there is a
// display and headless otherwise.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/desktop/DesktopRunner.h"
#include "engine/headless/HeadlessRunner.h"
#include "foundation/config/BuildTimeConfig.h"
#include "game/boot/CommandLine.h"
#include "game/boot/GameBoot.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "snorvy: %s\n\n%s", parsed.error.c_str(), usageText("snorvy").c_str());
        return 2;
    }
    const CommandLine& cl = *parsed.options;
    if (cl.help) {
        std::fputs(usageText("snorvy").c_str(), stdout);
        return 0;
    }
    // Build-time flags given on the command line ("-verboselogging yes") reach the flag loader.
    BuildTimeConfig::setProcessArguments(std::vector<std::string>(argv, argv + argc));
    return runGame(cl);
}
