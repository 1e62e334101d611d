#pragma once
// The boot step that loads the configuration text, registers the built-in commands, runs the
// script "bootstrap" `queueMax` lines a frame and merges the remote settings, completing once no
// line is left. Frames, from the frame F in which the chain calls bootstrap:
//   F: waits; F+1: loads the text; F+2: first slice (the "run" line counts); F+3: remote
//   settings; F+4 on: one slice a frame while lines are left, then completes.
// So the remote settings land after the first slice and before the rest of the script.
//
// Steps that register content commands must come before this one in the chain.

#include "engine/core/Routine.h"
#include "foundation/boot/BootableComponent.h"

class ConfigurationControllerBooter : public BootableComponent {
public:
    // Scene data: lines run per frame.
    int queueMax = 50;

    void bootstrap(Completion completion) override;
    engine::Routine slowProcess();
    // Merges the engine's remote settings into the global layer of the configuration store, each
    // key also with "_" read as a blank. Gives the number of settings merged.
    static int getRemoteSettings();

private:
    void logSlice(int frameOfBoot);

    Completion complete;
};
