// One headless engine frame with 1,000 objects, run with the headless runner's real systems:
// the render system with the text-measuring renderer (which lays out the canvases and skips
// drawing), a camera and a canvas. Every object carries one component; in the first case each
// of them updates, in the second only 10 do. The "drawing" cases put a renderer that takes every
// draw (and throws it away) in its place, so the frame walks everything a drawn frame walks.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/NullRenderer.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/headless/render/MeasuringRenderer.h"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void update() override {
        angle += 90.0f * 1.0f / 60.0f;
        transform()->setLocalEulerAngles({0, 0, angle});
    }
};

// Takes no part in the frame.
struct Marker : engine::Component {
    int value = 0;
};

void engineFrame(benchmark::State& state) {
    const int objects = 1000;
    const int updating = static_cast<int>(state.range(0));
    engine::Screen::reset();
    engine::Engine engine;
    engine::headless::MeasuringRenderer measuring({540, 960});
    engine::NullRenderer drawing({540, 960});
    engine::Renderer& renderer = state.range(1) != 0 ? static_cast<engine::Renderer&>(drawing) : measuring;
    engine::RenderSystem::install(engine, renderer);
    engine::GameObject::create("Camera")->addComponent<engine::Camera>();
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    for (int i = 0; i < objects; ++i) {
        engine::GameObject* go = engine::GameObject::create("object");
        if (i < updating)
            go->addComponent<Spinner>();
        else
            go->addComponent<Marker>();
    }
    engine.step(1.0f / 60.0f); // starts
    for (auto _ : state)
        engine.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * objects);
    engine::RenderSystem::uninstall(engine);
}
BENCHMARK(engineFrame)
    ->ArgsProduct({{1000, 10}, {0, 1}})
    ->ArgNames({"updating", "drawing"})
    ->Name("frame_1000_objects")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
