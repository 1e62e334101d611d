#include "engine/headless/HeadlessRunner.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/headless/StopSignals.h"
#include "engine/headless/render/FrameCapture.h"
#include "engine/headless/render/MeasuringRenderer.h"
#include "engine/headless/render/SoftwareRenderer.h"

#include <memory>
#include <optional>

namespace engine::headless {

int run(Engine& engine, const RunOptions& options) {
    StopSignals::install();

    // Drawing: with a capture folder, real frames through SDL's software renderer, written as
    // numbered PNGs; without, layout and text measuring only.
    std::unique_ptr<SoftwareRenderer> pixels;
    std::unique_ptr<MeasuringRenderer> measuring;
    std::optional<FrameCapture> capture;
    if (!options.captureDir.empty()) pixels = makeSoftwareRenderer(options.width, options.height);
    if (pixels) {
        RenderSystem::install(engine, *pixels);
        capture.emplace(CaptureOptions{options.captureDir, options.captureEvery});
        engine.setPresentHook([&] { capture->frameDrawn(*pixels, engine.clock().frameCount); });
    } else {
        measuring = std::make_unique<MeasuringRenderer>(PixelSize{options.width, options.height});
        RenderSystem::install(engine, *measuring);
    }
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (StopSignals::stopRequested() || Application::quitRequested()) break;
        engine.step(options.frameSeconds);
    }
    // Interrupted or done: leave through the same path as closing the window.
    engine.sendApplicationQuit();
    engine.setPresentHook(nullptr);
    RenderSystem::uninstall(engine);
    return capture && capture->failed() ? 1 : 0;
}

} // namespace engine::headless
