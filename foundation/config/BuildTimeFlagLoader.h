#pragma once
// Copies the build-time flags into the configuration store once per process, their values as
// given, and counts the launches ("bootCounter" in the preferences). The flag "verboselogging"
// also sets the log level: "yes" (in any case) logs everything, any other value nothing.
//
// Flags come from the scene's BuildTimeConfig, then from the process's command line, so a flag
// given when starting the game wins over the build's own ("snorvy -verboselogging yes
// -marketplaceForLinking google"). Options of the runner itself ("--headless") are not flags.
//
// Not part of the boot chain: the boot scene loader runs it before it loads the boot scenes. It
// always completes at once.

#include "engine/core/Handle.h"
#include "foundation/boot/BootableComponent.h"
#include "foundation/config/BuildTimeConfig.h"

#include <string>
#include <vector>

class BuildTimeFlagLoader : public BootableComponent {
public:
    // Scene data; may be unset.
    engine::Handle<BuildTimeConfig> buildTimeConfigTemplate;

    void bootstrap(Completion completion) override;

    // The process's own flags once more, after the configuration text: the person starting the
    // game has the last word over the shipped values too.
    static void applyCommandLineFlags();

private:
    static void applyFlags(const std::vector<std::string>& items, bool skipRunnerOptions);
};
