/*
 * Renders the fixture scene to chosen moments and compares each frame with its stored image, once
 * left alone and once with a button held and a list dragged. Both tests count on the scene being
 * the same after the same number of steps.
 */
#include "Golden.h"
#include "RenderFixture.h"
#include "RenderTestFixture.h"

namespace {

using namespace engine;
using rendertest::RenderTest;

using GoldenFrames = RenderTest;

TEST_F(GoldenFrames, FixtureSceneMatchesItsGoldenFrames) {
    rendertest::buildFixtureScene();
    const int checkpoints[] = {1, 20, 60};
    int frame = 0;
    for (int at : checkpoints) {
        // Steps just the frames still missing: 1, then 19, then 40.
        step(at - frame);
        frame = at;
        auto result = rendertest::compareWithGolden(renderer->frame(), "fixture_frame" + std::to_string(at));
        EXPECT_TRUE(result.ok) << result.message;
    }
}

TEST_F(GoldenFrames, PressedButtonAndScrolledListMatchTheirGoldenFrame) {
    auto scene = rendertest::buildFixtureScene();
    step(2);
    int clicks = 0;
    scene.button->onClick().addListener([&] { ++clicks; });
    // Hold the button down (it tints) and drag the list back to its top.
    scene.events->injectPointer(1, TouchPhase::Began, {400, 500});
    // Pointer 1 is still down during the drag. Moving 120 pixels down uncovers the 117.6 hidden
    // above the view.
    scene.events->drag({400, 240}, {400, 120}, 6, 2);
    step(12);
    auto result = rendertest::compareWithGolden(renderer->frame(), "fixture_pressed");
    EXPECT_TRUE(result.ok) << result.message;
    scene.events->injectPointer(1, TouchPhase::Ended, {400, 500});
    // The click is counted on release, without another step.
    EXPECT_EQ(clicks, 1);
}

} // namespace
