// The autotest bot on the game's real scenes: switched on from the command line it plays the
// first run by itself, striking on the puzzle's "TestOMaticTargetEntered"; every screen gives it
// something to do; its capture keeps small frames of the real screen and dumps them when
// something logs an error.

#include "devtools/autotest/AutotestController.h"
#include "devtools/autotest/AutotestGifCapture.h"
#include "devtools/autotest/AutotestTask.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/ui/Button.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "tests/support/RealScenes.h"
#include "ui/panels/PanelMover.h"

#include <filesystem>
#include <fstream>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

class AutotestBotTest : public RealSceneTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = flags;
        return o;
    }
    std::vector<std::string> flags{"-autoTestingMode", "yes"};
};

class AutotestCaptureTest : public AutotestBotTest {
protected:
    AutotestCaptureTest() { flags = {"-autoTestingGifEnabled", "yes"}; }
};

} // namespace

TEST_F(AutotestBotTest, TheBotPicksAHeroAndBeatsATrainingDummyByItself) {
    boot();
    EXPECT_TRUE(game().logged("[AUTOPLAYER] I'M ALIVE!! (autoplayer is active)"));
    EXPECT_EQ(EnvironmentController::stringForKey("testBotAppName"), "SNORVY1")
        << "the shipped name keeps its case, so the bot gets its skill";
    // The bot plans a miss on nine levels in ten, and the dummy's one hit point makes its only
    // target the planned one: it takes the bot a few tries, each ended by the tutorial's card.
    for (int frames = 0; frames < 60 * 90 && game().postCount("EnemyWasKilled") < 1; ++frames)
        step();
    EXPECT_TRUE(game().logged("[AUTOPLAYER] click button: ChooseButton"));
    EXPECT_GE(game().postCount("TestOMaticTargetEntered"), 1);
    EXPECT_GE(game().postCount("EnemyWasKilled"), 1) << "the first training dummy falls to the bot";
    EXPECT_TRUE(game().logged("[AUTOPLAYER] click button: TutorialButton"))
        << "the tutorial card is tapped away";
}

TEST_F(AutotestCaptureTest, AnErrorDumpsSmallFramesOfTheRealScreen) {
    boot();
    EXPECT_FALSE(AutotestController::instance()->autotesterActive) << "capture works without the bot";
    step(60);
    TDebug::LogError("[Test] something went wrong");
    expectErrorLine("something went wrong");
    step(4);
    const std::string dump = game().documentsDir() + "/GifCapture/000/";
    ASSERT_TRUE(std::filesystem::exists(dump + "error.txt"));
    ASSERT_TRUE(std::filesystem::exists(dump + "029.png")) << "3 s at 10 frames a second";
    std::ifstream in(dump + "029.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::optional<engine::PixelBuffer> frame = engine::ImageCodec::fromBytes(bytes);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 135) << "a quarter of the screen";
    EXPECT_EQ(frame->height, 240);
    int coloured = 0;
    for (const engine::Color32& p : frame->pixels)
        coloured += (p.r + p.g + p.b) > 60;
    EXPECT_GT(coloured, frame->width * frame->height / 2) << "the frame shows the game, not black";
}

TEST_F(AutotestBotTest, EveryScreenWithButtonsGivesTheBotSomethingToDo) {
    boot();
    // A screen without a task leaves the bot standing on it for the rest of its run.
    for (PanelMover* panel : engine::findObjectsOfType<PanelMover>(true)) {
        engine::GameObject* object = panel->gameObject();
        // The notes banner passes by itself; its strip only hurries it along.
        if (object->name() == "PopupNotifier") continue;
        if (object->getComponentsInChildren<engine::Button>(true).empty()) continue;
        EXPECT_FALSE(object->getComponentsInChildren<AutotestTask>(true).empty())
            << object->name() << " has buttons but no task for the bot";
    }
}
