#include "engine/headless/HeadlessRunner.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StopSignals.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/headless/render/FrameCapture.h"
#include "engine/headless/render/MeasuringRenderer.h"
#include "engine/headless/render/SmallFrameGrabber.h"
#include "engine/headless/render/SoftwareRenderer.h"

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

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
    // Small copies of the screen for the tools that keep its last seconds, drawn only when asked.
    SmallFrameGrabber grabber;
    grabber.install();
    const bool paced = options.frames < 0 && !options.fullSpeed;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (StopSignals::stopRequested() || Application::quitRequested()) break;
        engine.step(options.frameSeconds);
        if (paced) {
            // Frame n is due n frame times after the start; a slow frame is caught up, not skipped.
            auto due = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                   options.frameSeconds * static_cast<double>(frame + 1)));
            std::this_thread::sleep_until(due);
        }
    }
    // Interrupted or done: leave through the same path as closing the window.
    engine.sendApplicationQuit();
    engine.setPresentHook(nullptr);
    RenderSystem::uninstall(engine);
    return capture && capture->failed() ? 1 : 0;
}

} // namespace engine::headless
