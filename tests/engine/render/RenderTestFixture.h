/*
 * Sets up an engine with its renderer for one test, advances it in steps of a sixtieth of a second
 * and reads back the pixels drawn.
 */
#pragma once
// A fresh engine per test drawing through SDL's software renderer into a 540 x 960 surface.

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"
#include "engine/headless/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

namespace rendertest {

class RenderTest : public ::testing::Test {
protected:
    engine::Engine engine;
    std::unique_ptr<engine::headless::SoftwareRenderer> renderer;

    void SetUp() override {
        engine::Screen::reset();
        // A fixed seed keeps random choices the same from run to run.
        engine::Random::initState(42);
        renderer = engine::headless::makeSoftwareRenderer(540, 960);
        ASSERT_TRUE(renderer);
        engine::RenderSystem::install(engine, *renderer);
    }
    void TearDown() override {
        // The engine lets go of the renderer before it is destroyed.
        engine::RenderSystem::uninstall(engine);
        renderer.reset();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(1.0f / 60.0f);
    }
    // Frames are stored from the top row down, so y is turned round: 0 reads row 959 of a 960 high
    // frame.
    engine::Color32 pixel(int x, int yFromBottom) {
        engine::PixelBuffer f = renderer->frame();
        return f.at(x, f.height - 1 - yFromBottom);
    }
};

} // namespace rendertest
