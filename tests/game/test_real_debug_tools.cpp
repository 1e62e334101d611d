// The developers' objects in the game's scenes: the debug buttons and tap probes, the reset to a
// first start, the big screenshot key and the gizmo overlay, each switched on by its build-time
// flag as a developer starts the game (`snorvy -showDebugButtons yes -showGizmos yes`).

#include "devtools/debug/AvatarSetupTester.h"
#include "devtools/debug/BigScreenshot.h"
#include "devtools/debug/DevelopmentBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/render/Gizmos.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/RectTransform.h"
#include "foundation/bus/NotificationServer.h"
#include "fx/flipbook/SpinningFilledImage.h"
#include "game/scenes/DebugTools.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/bus/GameplayMessages.h"
#include "state/save/PersistentStorage.h"
#include "state/store/GameStateController.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/engine/TempDir.h"
#include "tests/support/RealScenes.h"
#include "ui/notifier/PopupNotifierController.h"

#include <filesystem>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

// A development build (whatever this test binary's build type), started with the switch on.
class DeveloperScenesTest : public RealSceneTest {
protected:
    DeveloperScenesTest() { DevelopmentBuild::overrideForTests(true); }
    ~DeveloperScenesTest() override { DevelopmentBuild::overrideForTests(std::nullopt); }
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = flags;
        return o;
    }
    std::vector<std::string> flags{"-showDebugButtons", "yes"};

    // The tap dial turns from the first frame, and a boot takes a varying number of frames: held
    // still at one angle, it looks the same in every golden frame.
    void holdTheDial() {
        auto* dial = find("TapToTryHit")->getComponent<SpinningFilledImage>();
        dial->fillAmount = 0.3f;
        dial->rotationsPerSecond = 0;
    }

    std::vector<std::string> saveFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(game().documentsDir()))
            if (entry.path().filename().string().rfind("core.", 0) == 0)
                names.push_back(entry.path().filename());
        return names;
    }
};

// A player's build: the switches, given or not, change nothing.
class PlayerScenesTest : public DeveloperScenesTest {
protected:
    PlayerScenesTest() {
        DevelopmentBuild::overrideForTests(false);
        flags = {"-showDebugButtons", "yes", "-showGizmos", "yes"};
    }
};

class GizmoScenesTest : public DeveloperScenesTest {
protected:
    GizmoScenesTest() { flags = {"-showGizmos", "yes"}; }
};

} // namespace

TEST_F(PlayerScenesTest, APlayerBuildKeepsNoDebugObjectAndDrawsNoGizmos) {
    boot();
    for (const char* name : {"DebugButtons", "BigScreenshot", "Workspace", "AvatarSetupTester"})
        EXPECT_EQ(find(name), nullptr) << name;
    EXPECT_FALSE(engine::Gizmos::overlayEnabled());
}

TEST_F(DeveloperScenesTest, WithoutTheSwitchesEvenADevelopmentBuildShowsNoDebugObject) {
    flags.clear();
    boot();
    for (const char* name : {"DebugButtons", "BigScreenshot", "Workspace"})
        EXPECT_EQ(find(name), nullptr) << name;
    EXPECT_FALSE(engine::Gizmos::overlayEnabled());
}

TEST_F(DeveloperScenesTest, TheDebugColumnShowsItsButtonsAndTapProbes) {
    boot();
    ASSERT_NE(find("DebugButtons"), nullptr);
    holdTheDial();
    step(20);
    expectGolden("debug_buttons_en");

    press("TapTester");
    EXPECT_TRUE(game().logged("Tapped!", engine::LogType::Info));

    SpinningFilledImage* dial = find("TapToTryHit")->getComponent<SpinningFilledImage>();
    ASSERT_NE(dial, nullptr);
    // A press while the arc's head is in the gap at the top counts; another one outside does not.
    dial->fillAmount = 0.02f;
    dial->rotationsPerSecond = 0;
    press("TapToTryHit");
    EXPECT_TRUE(game().logged("BOMOSKOKSODKF"));
    EXPECT_EQ(dial->count, 1);
    dial->fillAmount = 0.5f;
    press("TapToTryHit");
    expectErrorLine("BAD!");
    EXPECT_EQ(dial->count, 1);

    // The buttons whose actions were never written do nothing.
    for (const char* name : {"FreeSpecialsButton", "AdvanceLevelsButton", "UnlockAllEquipmentButton"})
        EXPECT_TRUE(press(name));
    step(5);
}

TEST_F(DeveloperScenesTest, ResetGameLeavesNothingOfThePlayerAndStartsAfresh) {
    boot();
    GameStateController::setPlayerStringForKey("reset test", "still here");
    engine::PlayerPrefs::setString("reset test pref", "still here");
    TutorialProgress::CompleteTutorialStep(TutorialStep::QuestGuild);
    step(60); // the state is saved half a second after the change
    ASSERT_FALSE(saveFiles().empty());
    ASSERT_GT(NotificationServer::instance().observerCount(kHitTarget), 0u);

    press("ResetGameButton");
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("reset test pref"));
    // The save loop runs on real seconds and may already have written the emptied store; no
    // save may hold the player who was reset.
    if (!saveFiles().empty()) {
        auto stored = PersistentStorage::storageFromLocalFile(game().documentsDir() + "/core.dmp");
        EXPECT_FALSE(stored && stored->valueForKey("reset test").has_value())
            << "the newest save still holds the player: the save files should have gone with the press";
    }
    EXPECT_FALSE(GameStateController::playerStringForKey("reset test").has_value());
    EXPECT_EQ(NotificationServer::instance().observerCount(kHitTarget), 0u)
        << "until the new scenes register";
    EXPECT_FALSE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::QuestGuild));

    // "ControlScene" alone boots the game again.
    step(240);
    EXPECT_GE(std::count_if(game().logLines().begin(), game().logLines().end(),
                            [](const auto& line) {
                                return line.message.find("[BOOT] Game Start Event Invoke") !=
                                       std::string::npos;
                            }),
              2);
    ASSERT_NE(find("DebugButtons"), nullptr) << "the new interface scene has its debug column";
    EXPECT_GT(NotificationServer::instance().observerCount(kHitTarget), 0u);
    EXPECT_FALSE(GameStateController::playerStringForKey("reset test").has_value());
    EXPECT_FALSE(TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::QuestGuild));
}

TEST_F(DeveloperScenesTest, TheRightBracketKeySavesABigScreenshotOfTheGameWithoutItsInterface) {
    enginetest::TempDir desktop;
    enginetest::ScopedEnv desktopDir("XDG_DESKTOP_DIR", desktop.path());
    boot();
    holdTheDial();
    BigScreenshot* shooter = find("BigScreenshot")->getComponent<BigScreenshot>();
    shooter->rezMultiplier = 2; // 1080 x 1920: enough to check, quick to draw
    engine::CanvasGroup* ui = shooter->uiCanvas.get();
    ASSERT_NE(ui, nullptr);
    const int antiAliasing = engine::QualitySettings::antiAliasing();

    game().pressKey(engine::KeyCode::RightBracket);
    EXPECT_EQ(ui->alpha, 0);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 8);
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(desktop.path()))
        shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].filename().string().rfind("BigScreenshot_2x_", 0), 0u) << shots[0];
    const std::optional<engine::PixelBuffer> picture = engine::ImageCodec::load(shots[0].string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 1920);

    step(31);
    EXPECT_EQ(ui->alpha, 1);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), antiAliasing);
    // Laid out for the screen again, not for the screenshot.
    expectGolden("debug_buttons_after_big_screenshot_en");
}

TEST_F(GizmoScenesTest, TheGizmoOverlayMarksATooltipWithItsCross) {
    boot();
    ASSERT_TRUE(engine::Gizmos::overlayEnabled());
    engine::GameObject* canvas = find("UICanvas");
    ASSERT_NE(canvas, nullptr);
    engine::GameObject* anchor = engine::GameObject::create("GizmoAnchor", canvas);
    auto* rect = anchor->addComponent<engine::RectTransform>();
    rect->setSizeDelta({120, 120});
    rect->setAnchoredPosition({120, -200});
    PopupNotifierController::popToolTipAtSourceWithContent(anchor, "Gizmos on", ToolTipDirection::leftAndUp,
                                                           nullptr);
    step(30);
    EXPECT_EQ(engine::Gizmos::lines().size(), 3u) << "the bubble's cross";
    expectGolden("gizmo_overlay_tooltip_en");
}

TEST_F(DeveloperScenesTest, TheAvatarFixtureNamesTheGamesPartsAndLeavesTheAvatarAlone) {
    boot();
    EXPECT_EQ(find("AvatarSetupTester"), nullptr) << "the scene's fixture is gone before the game runs";
    AvatarController* avatars = AvatarController::instanceIfPresent();
    ASSERT_NE(avatars, nullptr);
    const std::string worn = AvatarController::getCurrentAvatar()->BodyId;
    const int owned = avatars->getTotalUnlockCount();

    // The builder the main scene runs, looked at before its workspace goes.
    AvatarSetupTester* tester = buildAvatarWorkspace(*avatars);
    ASSERT_NE(tester, nullptr);
    const engine::Handle<AvatarSetupTester> fixture(tester);
    EXPECT_FALSE(tester->gameObject()->activeInHierarchy()) << "nothing under the workspace starts";
    EXPECT_EQ(tester->TheAvatarController.get(), avatars);
    ASSERT_NE(tester->AvatarBodyTemplate.get(), nullptr);
    EXPECT_EQ(tester->AvatarBodyTemplate->getComponent<engine::VectorRenderer>()->picture,
              avatars->avatarBodyTemplates.front()->picture);
    ASSERT_NE(tester->AvatarSetupsForTesting.get(), nullptr);
    engine::GameObject* setups = tester->AvatarSetupsForTesting.get();
    ASSERT_EQ(setups->childCount(), avatars->avatarBodyTemplates.size()) << "one setup per body";
    EXPECT_FLOAT_EQ(setups->child(1)->transform()->localPosition().x -
                        setups->child(0)->transform()->localPosition().x,
                    tester->SpaceBetweenTests);

    step();
    EXPECT_EQ(fixture.get(), nullptr);
    EXPECT_EQ(AvatarController::instanceIfPresent(), avatars) << "the controller it names stays";
    EXPECT_EQ(AvatarController::getCurrentAvatar()->BodyId, worn);
    EXPECT_EQ(avatars->getTotalUnlockCount(), owned);
}
