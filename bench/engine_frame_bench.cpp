// One headless engine frame with 1,000 objects, each carrying one updating component.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void update() override {
        angle += 90.0f * 1.0f / 60.0f;
        transform()->setLocalEulerAngles({0, 0, angle});
    }
};

void BM_EngineFrame1000Objects(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i)
        engine::GameObject::create("object")->addComponent<Spinner>();
    engine.step(1.0f / 60.0f); // starts
    for (auto _ : state)
        engine.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EngineFrame1000Objects)->Unit(benchmark::kMicrosecond);

} // namespace
