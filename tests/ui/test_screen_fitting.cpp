// Fitting the UI and the game camera to the screen: the television shrink and the notch insets of
// the menu root, the children that undo them, the ratio scaler, the narrow-screen panel shift and
// the camera's size.

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Screen.h"
#include "engine/core/ui/RectTransform.h"
#include "state/device/DeviceInfo.h"
#include "ui/screen/AdjustForScreenSafe.h"
#include "ui/screen/CameraAdjuster.h"
#include "ui/screen/OffsetScreenSafe.h"
#include "ui/screen/ScaleForScreenRatio.h"
#include "ui/screen/ScreenFacts.h"
#include "ui/screen/ScreenSafeController.h"
#include "ui/screen/iPadAspectShifter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// An absolute tolerance for positions and scales that pass through divisions and would not compare
// exactly.
constexpr float kTol = 1e-4f;

void expectVec(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
}
void expectScale(const engine::Transform* t, Vector3 expected) {
    EXPECT_NEAR(t->localScale().x, expected.x, kTol);
    EXPECT_NEAR(t->localScale().y, expected.y, kTol);
    EXPECT_NEAR(t->localScale().z, expected.z, kTol);
}

class ScreenFittingTest : public uitest::PanelTest {
protected:
    // Runs before SetUp, so the base fixture already builds its menu as a plain desktop, with the
    // bridge giving no answer.
    ScreenFittingTest() { setDevice("Linux desktop", std::nullopt); }
    // Runs after TearDown. The device facts and the bridge are static, so they are put back for
    // tests in other fixtures.
    ~ScreenFittingTest() override {
        DeviceInfo::setAndroidTvBridge({});
        DeviceInfo::setDeviceFacts(DeviceFacts{});
        DeviceInfo::resetShared();
    }

    // The model decides Fire TV; the bridge's answer decides Android TV.
    static void setDevice(const std::string& model, std::optional<bool> androidTv,
                          bool notchedIPhone = false) {
        DeviceFacts facts;
        facts.deviceModel = model;
        facts.notchedIPhone = notchedIPhone;
        DeviceInfo::setDeviceFacts(facts);
        // The shared device information is dropped after the facts change, so that the next use is
        // based on the new ones.
        DeviceInfo::resetShared();
        // The answer is captured by value, because the bridge is called long after this function
        // has returned.
        DeviceInfo::setAndroidTvBridge([androidTv] { return androidTv; });
    }
    // The renderer sets the screen size every frame, so both are told.
    void setScreen(int width, int height) {
        renderer.setScreenSize({width, height});
        engine::Screen::setSize(width, height);
    }
    // A notched portrait phone: 132 px unsafe at the top, 102 px at the bottom, 10 and 20 px at the
    // sides so that every edge is exercised.
    void setNotchedPhone() {
        setDevice("iPhone10,3", std::nullopt, true);
        setScreen(1125, 2436);
        // The rectangle starts at the left and bottom insets. Its width is 1125 - 30 = 1095 and
        // its height 2436 - 234 = 2202, which leaves 20 px at the right and 132 px at the top.
        engine::Screen::setSafeArea(engine::Rect(10, 102, 1125 - 10 - 20, 2436 - 102 - 132));
        step(); // the canvas takes the new size, as it has by the time the scene's objects start
        engine::Canvas::forceUpdateCanvases();
    }

    // Builds a stretched root with different shrink values for the two kinds of television, so a
    // test can tell which was chosen. It is registered with the menu, and its own start happens on
    // the next step, so a test can still add children and offsets.
    ScreenSafeController* safeRoot() {
        GameObject* go = GameObject::create("SafeRoot", root.canvas);
        go->addComponent<RectTransform>()->stretchToParent();
        auto* c = go->addComponent<ScreenSafeController>();
        c->GoogleTVShrinkPercentage = 0.9f;
        c->AmazonTVShrinkPercentage = 0.8f;
        root.menu->screenSafeController = c;
        return c;
    }
    // Makes a child that fills its parent, so its offsets are zero until the test or the component
    // under test changes them.
    template <class T> T* filler(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::create(name, parent);
        go->addComponent<RectTransform>()->stretchToParent();
        return go->addComponent<T>();
    }
    // Gives null if the object has a plain transform, so the component must sit on an object with
    // a RectTransform.
    static RectTransform* rectOf(engine::Component* c) {
        return dynamic_cast<RectTransform*>(c->transform());
    }
};

TEST_F(ScreenFittingTest, TelevisionShrinkIsChosenByDeviceAndUndoneByFullScreenChildren) {
    struct Case {
        const char* model;
        std::optional<bool> androidTv;
        float expected;
    } cases[] = {
        {"Linux desktop", false, 1.0f},
        {"Linux desktop", std::nullopt, 1.0f},
        {"Nexus Player Android TV", std::nullopt, 0.9f}, // found by the model when the bridge is silent
        {"Linux desktop", true, 0.9f},
        {"Amazon AFTMM", false, 0.8f},
        {"Amazon AFTMM", true, 0.8f}, // both: the Fire TV value wins
    };
    for (const Case& c : cases) {
        // The bridge has three possible answers, yes, no and none, and the trace names each one so
        // a failing row can be recognised.
        SCOPED_TRACE(std::string(c.model) + (c.androidTv ? (*c.androidTv ? " tv" : " no-tv") : " no-bridge"));
        setDevice(c.model, c.androidTv);
        ScreenSafeController* controller = safeRoot();
        auto* adjust = filler<AdjustForScreenSafe>(controller->gameObject(), "Backdrop");
        auto* offset = filler<OffsetScreenSafe>(controller->gameObject(), "Dimmer");
        step();

        EXPECT_FLOAT_EQ(controller->scale, c.expected);
        expectScale(controller->transform(), {c.expected, c.expected, 1});
        // The undo factor is the inverse of the shrink plus a margin of 0.01: for 0.8 it is 1.25 +
        // 0.01 = 1.26. Without a shrink it stays exactly 1, with no margin.
        const float undo = c.expected == 1.0f ? 1.0f : 1.0f / c.expected + 0.01f;
        // The two children have different types, so both are cast to the common base to share one
        // list.
        for (engine::Component* child :
             {static_cast<engine::Component*>(adjust), static_cast<engine::Component*>(offset)})
            expectScale(child->transform(), {undo, undo, 1});
        EXPECT_FLOAT_EQ(adjust->screenPercentage, c.expected);
        EXPECT_FLOAT_EQ(offset->screenPercentage, c.expected);
        // No notch on these screens: no edge moved.
        expectVec(rectOf(controller)->offsetMin(), {0, 0});
        expectVec(rectOf(adjust)->offsetMax(), {0, 0});

        // Removes the root with its children, so the next row starts with a single controller.
        engine::destroyImmediate(controller->gameObject());
    }
}

TEST_F(ScreenFittingTest, ChildStartingBeforeTheControllerStillReadsTheDeviceShrink) {
    setDevice("Amazon AFTMM", false);
    // The holder hangs directly under the canvas, so the child cannot reach the controller through
    // its parents.
    GameObject* holder = GameObject::create("Early", root.canvas);
    holder->addComponent<RectTransform>()->stretchToParent();
    auto* early = filler<AdjustForScreenSafe>(holder, "Backdrop");
    ScreenSafeController* controller = safeRoot(); // starts after the child in the same frame
    step();
    // The controller has not started when the child does, so the child must get the shrink from
    // the device and not from a scale that is still unset.
    EXPECT_FLOAT_EQ(early->screenPercentage, 0.8f);
    expectScale(early->transform(), {1.0f / 0.8f + 0.01f, 1.0f / 0.8f + 0.01f, 1});
    EXPECT_FLOAT_EQ(controller->scale, 0.8f);
}

TEST_F(ScreenFittingTest, WithoutAScreenSafeControllerChildrenKeepTheirScale) {
    // This device would shrink to 0.8 with a controller present. With none there is nothing to
    // undo, so the children must stay at 1.
    setDevice("Amazon AFTMM", true);
    auto* adjust = filler<AdjustForScreenSafe>(root.canvas, "Backdrop");
    auto* offset = filler<OffsetScreenSafe>(root.canvas, "Dimmer");
    step();
    EXPECT_FLOAT_EQ(adjust->screenPercentage, 1.0f);
    EXPECT_FLOAT_EQ(offset->screenPercentage, 1.0f);
    expectScale(adjust->transform(), {1, 1, 1});
    expectScale(offset->transform(), {1, 1, 1});
}

TEST_F(ScreenFittingTest, NotchInsetsTheRootAndFullScreenChildrenPushBackOut) {
    setNotchedPhone();
    ScreenSafeController* controller = safeRoot();
    auto* adjust = filler<AdjustForScreenSafe>(controller->gameObject(), "Backdrop");
    auto* inward = filler<AdjustForScreenSafe>(controller->gameObject(), "Inward");
    // Turns the direction round: this child moves in from the edges by the notch amounts, while
    // the default pushes out past them.
    inward->adhereToScreenSpace = false;
    auto* offset = filler<OffsetScreenSafe>(controller->gameObject(), "Dimmer");
    // Offsets the scene gave: the adjusting child adds to them, the offsetting one replaces them.
    rectOf(adjust)->setOffsetMin({3, 4});
    rectOf(offset)->setOffsetMin({3, 4});
    step();

    // The root moves in by half of each inset.
    expectVec(rectOf(controller)->offsetMin(), {5, 51});
    // Left and bottom are 10 / 2 = 5 and 102 / 2 = 51; right and top are 20 / 2 = 10 and 132 / 2 =
    // 66. The maximum offsets are negative because moving that corner inward lowers its
    // coordinates.
    expectVec(rectOf(controller)->offsetMax(), {-10, -66});

    const float f = root.menu->verticalScaleFactor();
    ASSERT_GT(f, 0.0f);
    EXPECT_NE(f, 1.0f); // so the test tells the vertical factor's use apart
    // The scene's 3 and 4 are kept and the root's inset is taken off again, so x becomes -2. Only
    // the vertical amounts are divided by the menu's factor.
    expectVec(rectOf(adjust)->offsetMin(), {3 - 5, 4 - 51 / f});
    expectVec(rectOf(adjust)->offsetMax(), {10, 66 / f});
    expectVec(rectOf(inward)->offsetMin(), {5, 51 / f});
    expectVec(rectOf(inward)->offsetMax(), {-10, -66 / f});

    // The scene's 3 and 4 are gone, and the amounts are the exact opposite of the root's, with no
    // vertical factor.
    expectVec(rectOf(offset)->offsetMin(), {-5, -51});
    expectVec(rectOf(offset)->offsetMax(), {10, 66});
    EXPECT_EQ(controller->invertMultiplier, -1);
}

TEST_F(ScreenFittingTest, NotchAmountsOfAShrunkChildAreDividedByItsScale) {
    setNotchedPhone();
    // Keeps the notch flag but changes the model, so the shrink and the notch apply together. The
    // screen size and safe area set above stay as they are.
    setDevice("Amazon AFTMM", false, true);
    ScreenSafeController* controller = safeRoot();
    auto* adjust = filler<AdjustForScreenSafe>(controller->gameObject(), "Backdrop");
    step();
    // The child is enlarged by 1.26 to undo the shrink, so its offsets are divided by the same
    // number. On the left that gives 10 / 2.52, about 3.97.
    const float s = 1.0f / 0.8f + 0.01f;
    const float f = root.menu->verticalScaleFactor();
    expectVec(rectOf(adjust)->offsetMin(), {-10 / (2 * s), -102 / (2 * f * s)});
    expectVec(rectOf(adjust)->offsetMax(), {20 / (2 * s), 132 / (2 * f * s)});
}

TEST_F(ScreenFittingTest, OnlyANotchedIPhoneInsetsTheInterface) {
    // A desktop window with a safe area (a window manager's bar) is no notch.
    setScreen(1000, 2000);
    engine::Screen::setSafeArea(engine::Rect(0, 0, 1000, 1950));
    EXPECT_FALSE(screenfacts::hasNotch());
    // The inset is still measured, 2000 - 1950 = 50 at the top. It is the missing notch that keeps
    // the root from using it.
    EXPECT_FLOAT_EQ(screenfacts::safeInsets().top, 50.0f);
    ScreenSafeController* controller = safeRoot();
    step();
    expectVec(rectOf(controller)->offsetMin(), {0, 0});
    expectVec(rectOf(controller)->offsetMax(), {0, 0});

    // Only the device changes here, not the screen, so the notch answer depends on the device flag
    // and not on the safe area.
    setDevice("iPhone10,3", std::nullopt, true);
    EXPECT_TRUE(screenfacts::hasNotch());
    // A safe area the back end reports beyond the screen counts as no inset there.
    engine::Screen::setSafeArea(engine::Rect(-20, -30, 1100, 2100));
    // The area passes every edge: it starts at -20 and -30 and ends at 1080 and 2070 on a 1000 by
    // 2000 screen. Each inset would be negative and is held at zero.
    const SafeScreenInsets insets = screenfacts::safeInsets();
    EXPECT_EQ(insets.left + insets.top + insets.right + insets.bottom, 0.0f);
}

TEST_F(ScreenFittingTest, ScaleForScreenRatioInterpolatesBetweenPresetsOneFrameAfterActivation) {
    // The scale runs from 1.0 at a width to height ratio of 0.75 to 1.3 at 0.5625. The midpoint
    // 0.65625 gives 1.15, and ratios outside that range take the nearer end.
    struct Case {
        int w, h;
        float expected;
    } cases[] = {
        {1536, 2048, 1.0f},  // 3:4
        {1080, 1920, 1.3f},  // 9:16
        {1050, 1600, 1.15f}, // 0.65625, halfway
        {1000, 2000, 1.3f},  // narrower clamps
        {1920, 1080, 1.0f},  // landscape clamps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        setScreen(c.w, c.h);
        GameObject* go = GameObject::create("Scaled", root.canvas);
        // The component is added while the object is inactive, so that switching it on below is
        // its first activation.
        go->setActive(false);
        auto* scaler = go->addComponent<ScaleForScreenRatio>();
        go->setActive(true);
        // Nothing has changed straight after activation; the scale is applied only once frames
        // have run.
        expectScale(scaler->transform(), {1, 1, 1});
        step(2);
        expectScale(scaler->transform(), {c.expected, c.expected, c.expected});

        // Every activation applies it again, with the screen of that moment.
        go->transform()->setLocalScale({2, 2, 2});
        go->setActive(false);
        go->setActive(true);
        // The scale is set and not multiplied: on a 9:16 screen the 2 becomes 1.3, not 2.6.
        step(2);
        expectScale(scaler->transform(), {c.expected, c.expected, c.expected});
        engine::destroyImmediate(go);
    }
}

TEST_F(ScreenFittingTest, NarrowScreensShiftThePanelRestingPositionBeforeItMovesIn) {
    // Ratios of 0.65 and 0.5625 count as narrow and shift, while 0.75 leaves the panel where the
    // scene put it.
    struct Case {
        int w, h;
        bool shifts;
    } cases[] = {{650, 1000, true}, {1080, 1920, true}, {1536, 2048, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        setScreen(c.w, c.h);
        // The widths differ between rows, so each row gets a panel name of its own in the same
        // menu.
        const std::string name = "Shifted" + std::to_string(c.w);
        PanelMover* p = panel(name);
        auto* shifter = p->gameObject()->addComponent<iPadAspectShifter>();
        shifter->yOffset = 250;
        boot();
        // Read after boot and before the panel is shown, so it is the resting position without any
        // shift.
        const Vector3 scenePosition = p->showPosition;
        root.menu->showPanel(name);
        ASSERT_GT(stepUntil([&] { return p->panelState == PanelMoverState::onscreen; }), 0);
        const Vector3 expected = c.shifts ? Vector3{0, 250, 0} : scenePosition;
        // Both the stored resting position and the place where the panel ended up are checked.
        // They agree only if the shift was made before the move took its target.
        EXPECT_NEAR(p->showPosition.y, expected.y, kTol);
        EXPECT_NEAR(p->transform()->localPosition().y, expected.y, kTol);
        EXPECT_NEAR(p->transform()->localPosition().x, expected.x, kTol);
    }
}

TEST_F(ScreenFittingTest, ShifterWithoutPanelDoesNothing) {
    setScreen(650, 1000);
    GameObject* go = GameObject::create("Loose", root.canvas);
    go->addComponent<iPadAspectShifter>();
    // Sends the message a panel would send before moving in. With no PanelMover on the object the
    // shifter has nothing to shift and must leave the position alone.
    go->broadcastMessage("panelWillMoveIn");
    EXPECT_NEAR(go->transform()->localPosition().y, 0, kTol);
}

TEST_F(ScreenFittingTest, CameraKeepsAMinimumWorldWidthOnNarrowScreens) {
    // The size changes at both ends: ratios of 0.5 and below are raised to 18 or 20, and the 16:9
    // landscape screen gets 13. The 9:16 and square screens keep the scene's 7.
    struct Case {
        int w, h;
        float expected; // the scene's size 7 when left alone
    } cases[] = {
        {1080, 2340, 20}, {1080, 2160, 18}, {1080, 1920, 7}, {1000, 1000, 7}, {1920, 1080, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        setScreen(c.w, c.h);
        GameObject* go = GameObject::create("GameCamera");
        auto* camera = go->addComponent<engine::Camera>();
        // Set before the step in which the adjuster starts, so it stands for the value the scene
        // was saved with.
        camera->orthographicSize = 7;
        go->addComponent<CameraAdjuster>();
        step();
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.expected);
        // Destroyed at once so that the next row does not run with two cameras.
        engine::destroyImmediate(go);
    }
    GameObject* bare = GameObject::create("NoCamera");
    bare->addComponent<CameraAdjuster>();
    step(); // nothing to set, nothing to fail
}

} // namespace
