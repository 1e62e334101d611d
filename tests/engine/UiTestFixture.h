#pragma once
// A fresh engine drawing through the null renderer (so layout runs before each frame as in the
// game) on a 540 x 960 screen, with helpers to step frames.

#include "UiKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/render/NullRenderer.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"

#include <gtest/gtest.h>

namespace enginetest {

class UiTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::NullRenderer renderer{{540, 960}};

    void SetUp() override {
        engine::Screen::reset();
        engine::Random::initState(42);
        engine::RenderSystem::install(engine, renderer);
    }
    void TearDown() override { engine::RenderSystem::uninstall(engine); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(1.0f / 60.0f);
    }
};

} // namespace enginetest
