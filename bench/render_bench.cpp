// One 540 x 960 frame with 200 vector pictures and 50 texts: drawn by SDL's software renderer
// (target: at most 4 ms median), and the same frame with the null renderer (update and layout
// only). Pictures and texts are cached after the first frames, as in a running game.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/NullRenderer.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/headless/render/SoftwareRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using namespace engine;

// Bobs up and down, so every frame moves its picture.
struct Bob : Component {
    float phase = 0;
    Vector3 home;
    void start() override { home = transform()->localPosition(); }
    void update() override {
        phase += 0.05f;
        transform()->setLocalPosition({home.x, home.y + 0.05f * std::sin(phase), 0});
    }
};

void buildScene(int pictureCount = 200, int textCount = 50) {
    GameObject* cam = GameObject::create("Camera");
    cam->addComponent<Camera>()->orthographicSize = 4.8f;
    const char* pictures[] = {"art/fixture/star.svg", "art/fixture/snorvy.svg", "art/fixture/ring.svg",
                              "art/fixture/panel.svg"};
    for (int i = 0; i < pictureCount; ++i) {
        GameObject* go = GameObject::create("Picture " + std::to_string(i));
        auto* vr = go->addComponent<VectorRenderer>();
        vr->picture = Picture::load(pictures[i % 4]);
        vr->size = {0.5f, 0.5f};
        go->transform()->setPosition({-2.4f + 0.5f * (i % 10), -4.5f + 0.45f * (i / 10), 0});
        go->addComponent<Bob>()->phase = static_cast<float>(i);
    }
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    for (int i = 0; i < textCount; ++i) {
        GameObject* go = GameObject::create("Text " + std::to_string(i), canvas);
        auto* rt = go->addComponent<RectTransform>();
        rt->setSizeDelta({250, 30});
        rt->setAnchoredPosition({i % 2 ? 130.0f : -130.0f, -450.0f + 18.0f * i});
        auto* t = go->addComponent<Text>();
        t->setText("Score " + std::to_string(i * 1250) + " coins");
        t->fontSize = 18;
    }
}

void softwareFrame(benchmark::State& state) {
    Screen::reset();
    Random::initState(1);
    Engine engine;
    auto renderer = headless::makeSoftwareRenderer(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    RenderSystem::install(engine, *renderer);
    buildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < 3; ++i)
        engine.step(1.0f / 60.0f); // rasters and text cached
    for (auto _ : state)
        engine.step(1.0f / 60.0f);
    state.counters["rasters"] = static_cast<double>(renderer->cacheStats().rasterisations);
    RenderSystem::uninstall(engine);
}

void nullFrame(benchmark::State& state) {
    Screen::reset();
    Random::initState(1);
    Engine engine;
    NullRenderer renderer({540, 960});
    RenderSystem::install(engine, renderer);
    buildScene();
    for (int i = 0; i < 3; ++i)
        engine.step(1.0f / 60.0f);
    for (auto _ : state)
        engine.step(1.0f / 60.0f);
    RenderSystem::uninstall(engine);
}

// The parts on their own: the clear alone, the pictures alone, the texts alone.
BENCHMARK(softwareFrame)
    ->Args({0, 0})
    ->Args({200, 0})
    ->Args({0, 50})
    ->Name("frame_540x960_parts/software")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(softwareFrame)
    ->Args({200, 50})
    ->Name("frame_540x960_200_pictures_50_texts/software")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(nullFrame)
    ->Name("frame_540x960_200_pictures_50_texts/null")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
