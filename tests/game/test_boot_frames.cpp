// How soon a player can play: from launch, the first screen (a new player's hero pick) takes a
// tap within half a second of game time, offline, with every boot step still taking the frames
// it is meant to take.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/EventSystem.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

class BootFramesTest : public RealSceneTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        // Nobody listens there: the reachability probe fails at once, as without a network.
        o.buildFlags = {"-internet probe url", "http://127.0.0.1:9/generate_204"};
        return o;
    }

    engine::Button* pressableButtonOf(const char* screen) {
        // Before the interface scene has loaded there is no menu to ask (and asking would log an error).
        if (engine::findObjectOfType<MenuController>() == nullptr || !MenuController::panelIsShowing(screen))
            return nullptr;
        engine::EventSystem* events = engine::EventSystem::current();
        engine::GameObject* panel = find(screen);
        if (events == nullptr || panel == nullptr) return nullptr;
        for (engine::Button* b : panel->getComponentsInChildren<engine::Button>())
            if (events->wouldPress(b)) return b;
        return nullptr;
    }
};

TEST_F(BootFramesTest, TheFirstScreenTakesATapWithinHalfASecondOfLaunch) {
    game().launch();
    int frames = 0;
    engine::Button* button = nullptr;
    while (frames < 120 && (button = pressableButtonOf("FitoutPanel")) == nullptr) {
        step();
        ++frames;
    }
    ASSERT_NE(button, nullptr) << "the hero pick never took a tap";
    EXPECT_LE(frames, 30) << "0.5 s at 60 frames a second";
    // And a real tap there does press it.
    int clicks = 0;
    button->onClick().addListener([&] { ++clicks; });
    EXPECT_TRUE(tapOn(button->gameObject()));
    EXPECT_EQ(clicks, 1);
}

} // namespace
