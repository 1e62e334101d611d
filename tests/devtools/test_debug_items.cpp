/*
 * Checks the helpers meant for developers: objects that remove themselves unless the build and a
 * setting allow them, a parking place that is dropped with its children, and a screenshot at a
 * multiple of the screen size. The fixture writes the setting and undoes the process-wide changes
 * after each test. Where an object may be destroyed, the tests watch it through a handle, which
 * turns null, and step frames to let the removal happen.
 */
#include "devtools/debug/BigScreenshot.h"
#include "devtools/debug/DebugItem.h"
#include "devtools/debug/DevelopmentBuild.h"
#include "devtools/debug/Workspace.h"
#include "engine/core/Input.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/render/ScreenCapture.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/engine/TempDir.h"
#include "tests/foundation/FoundationFixture.h"

#include <gtest/gtest.h>

namespace {

class DebugItemsTest : public foundationtest::FoundationTest {
protected:
    // Both values outlive a test, so without this a forced build type or a raised sample count
    // would leak into the next one.
    ~DebugItemsTest() override {
        DevelopmentBuild::overrideForTests(std::nullopt);
        engine::QualitySettings::setAntiAliasing(2);
    }
    static void showDebugButtons(bool on) {
        EnvironmentController::addEnvironmentValueForKey(on ? "yes" : "no", "showDebugButtons");
    }
};

} // namespace

TEST_F(DebugItemsTest, ADebugObjectStaysOnlyInADevelopmentBuildWithTheSettingOn) {
    struct Case {
        bool development;
        bool setting;
        bool stays;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(std::string(c.development ? "development" : "player") + " build, setting " +
                     (c.setting ? "on" : "off"));
        DevelopmentBuild::overrideForTests(c.development);
        showDebugButtons(c.setting);
        auto* object = engine::GameObject::create("DebugThing");
        object->addComponent<DebugItem>();
        const engine::Handle<engine::GameObject> handle(object);
        // The object is switched off immediately but still exists here; its removal is checked
        // after the step.
        EXPECT_EQ(object->activeSelf(), c.stays) << "decided at the first check";
        step();
        EXPECT_EQ(handle.get() != nullptr, c.stays);
    }
}

TEST_F(DebugItemsTest, ADebugObjectChecksAgainWhenEnabledAgain) {
    DevelopmentBuild::overrideForTests(true);
    showDebugButtons(true);
    auto* object = engine::GameObject::create("DebugThing");
    object->addComponent<DebugItem>();
    const engine::Handle<engine::GameObject> handle(object);
    step();
    // Must come before the setting is turned off, or the active object could check and be removed
    // too early.
    object->setActive(false);
    showDebugButtons(false);
    step();
    ASSERT_NE(handle.get(), nullptr) << "an inactive object does not check";
    object->setActive(true);
    step();
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(DebugItemsTest, AWorkspaceNeverReachesTheRunningGame) {
    auto* workspace = engine::GameObject::create("Workspace");
    auto* parked = engine::GameObject::create("Parked", workspace);
    workspace->addComponent<Workspace>();
    // Watches the child, not the workspace itself, to show that whatever is parked below goes with
    // it.
    const engine::Handle<engine::GameObject> handle(parked);
    EXPECT_FALSE(parked->activeInHierarchy());
    step();
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(DebugItemsTest, TheBigScreenshotRaisesAntiAliasingHidesTheInterfaceAndRestoresBoth) {
    enginetest::TempDir desktop;
    enginetest::ScopedEnv desktopDir("XDG_DESKTOP_DIR", desktop.path());
    // Neither 0 nor 1, so the final check can tell being shown fully from being put back to the
    // old value.
    auto* ui = engine::GameObject::create("UI")->addComponent<engine::CanvasGroup>();
    ui->alpha = 0.6f;
    auto* shooter = engine::GameObject::create("BigScreenshot")->addComponent<BigScreenshot>();
    shooter->rezMultiplier = 2;
    shooter->uiCanvas = ui;
    step();

    engine::Input::queueKey(engine::KeyCode::RightBracket, true);
    step();
    EXPECT_FALSE(engine::ScreenCapture::pending()) << "a press alone does nothing; the release does";
    engine::Input::queueKey(engine::KeyCode::RightBracket, false);
    step(); // no renderer here: the capture waits for a rendered frame
    EXPECT_TRUE(engine::ScreenCapture::pending());
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 8);
    EXPECT_EQ(ui->alpha, 0);
    EXPECT_TRUE(
        logged(engine::LogType::Info, "[BigScreenshot] Saving " + desktop.path() + "/BigScreenshot_2x_"));

    // A second release within the half second remembers the raised count.
    step(10);
    engine::Input::queueKey(engine::KeyCode::RightBracket, true);
    step();
    engine::Input::queueKey(engine::KeyCode::RightBracket, false);
    // 40 frames are about 0.67 s, past the half-second delay of both releases. The second one
    // remembered 8, so its restoring step writes 8 again.
    step(40);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 8) << "both delayed steps ran; the count stays raised";
    EXPECT_EQ(ui->alpha, 1) << "shown fully, whatever it was before";
}

TEST_F(DebugItemsTest, TheScreenshotFileIsNamedAfterItsMultipleAndLocalTime) {
    {
        enginetest::ScopedEnv zone("TZ", "UTC");
        // Makes the C library read the changed zone. The call after the block does the same once
        // the old value is back, which is why it stands outside the scope.
        tzset();
        // 2026-07-04 13:05:09 UTC.
        EXPECT_EQ(BigScreenshot::fileName(16, 1783170309000), "BigScreenshot_16x_07-04-13-05-09.png");
    }
    tzset();
}

TEST_F(DebugItemsTest, TheMultipleIsCappedToWhatTheMachineCanHold) {
    constexpr uint64_t GiB = 1ull << 30;
    struct Case {
        int wanted, width, height;
        uint64_t available;
        int affordable;
    };
    // The multiple obeys three limits: the wish, 16384 pixels a side, and half the available
    // memory at 24 bytes a pixel. With 1 GiB, 512 MiB hold about 22.4 million pixels, 10.8 screens
    // of 1920 x 1080; the root is 3.28, so 3. The result never falls below 1, even for a wish of 0
    // or 1024 bytes of memory.
    const Case cases[] = {
        {16, 540, 960, 64 * GiB, 16},  // 8640 x 15360, 3 GiB of 32
        {16, 1920, 1080, 64 * GiB, 8}, // 16384 pixels a side at most
        {16, 1920, 1080, 1 * GiB, 3},  // 512 MiB over 24 bytes a pixel
        {4, 540, 960, 16 * GiB, 4},    {0, 540, 960, 16 * GiB, 1}, {16, 540, 960, 1024, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::ScreenCapture::affordableSuperSize(c.wanted, c.width, c.height, c.available),
                  c.affordable)
            << c.wanted << "x of " << c.width << " x " << c.height;
}
