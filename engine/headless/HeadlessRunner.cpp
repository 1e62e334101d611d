#include "engine/headless/HeadlessRunner.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/headless/StopSignals.h"

namespace engine::headless {

int run(Engine& engine, const RunOptions& options) {
    StopSignals::install();
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (StopSignals::stopRequested() || Application::quitRequested()) break;
        engine.step(options.frameSeconds);
    }
    // Interrupted or done: leave through the same path as closing the window.
    engine.sendApplicationQuit();
    return 0;
}

} // namespace engine::headless
