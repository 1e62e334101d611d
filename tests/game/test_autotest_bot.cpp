// The autotest bot on the game's real scenes: switched on from the command line it plays the
// first run by itself, striking on the puzzle's kTestOMaticTargetEntered; every screen gives it
// something to do; its capture keeps small frames of the real screen and dumps them when
// something logs an error.

#include "devtools/autotest/AutotestController.h"
#include "devtools/autotest/AutotestGifCapture.h"
#include "devtools/autotest/AutotestTask.h"
#include "devtools/autotest/StartAutotestButton.h"
#include "devtools/config/DevtoolsTuningKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/ui/Button.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "gameplay/bus/GameplayMessages.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

// Shared base for the bot tests. It boots with the command line held in flags, and the derived
// fixtures replace that list in their constructors, so it is settled before a test body calls
// boot().
class AutotestBotTest : public RealSceneTest {
protected:
    // Reads flags when called rather than holding a fixed list, so one override serves every
    // fixture derived from this one.
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = flags;
        return o;
    }
    // Switch names and their values alternate, so an entry is added or removed as a pair.
    std::vector<std::string> flags{"-autoTestingMode", "yes"};
};

class AutotestCaptureTest : public AutotestBotTest {
protected:
    // Assigns the whole list instead of appending to it, which drops -autoTestingMode: frames are
    // captured while the bot stays inactive.
    AutotestCaptureTest() { flags = {"-autoTestingGifEnabled", "yes"}; }
};

// The bot off at the start, as a player's game has it; a test switches it on.
class AutotestOffTest : public AutotestBotTest {
protected:
    AutotestOffTest() { flags = {}; }
    // Clears the countdown before activating, so no wait left in it delays the first action. The
    // controller is returned so that a test can switch the bot off again.
    AutotestController* switchOn() {
        AutotestController* bot = AutotestController::instance();
        bot->actionCountdown = 0;
        bot->autotesterActive = true;
        return bot;
    }
    // The buttons the bot clicked since the records were cleared.
    std::vector<std::string> clicked() {
        // Rebuilt from the log on each call, in click order and with repeats kept, so the size
        // counts clicks and not distinct buttons.
        std::vector<std::string> names;
        const std::string prefix = "[AUTOPLAYER] click button: ";
        for (const RealScenes::LogLine& line : game().logLines())
            if (const size_t at = line.message.find(prefix); at != std::string::npos) {
                // Takes what follows the prefix and cuts it at the first '<': a line ending in
                // "CloseButton<x" gives "CloseButton". Without a '<', find returns npos and substr
                // keeps the whole rest.
                std::string name = line.message.substr(at + prefix.size());
                names.push_back(name.substr(0, name.find('<')));
            }
        return names;
    }
};

// The flag only adds the button to the title; the bot itself is still off until that button is
// pressed.
class AutoplayButtonTest : public AutotestOffTest {
protected:
    AutoplayButtonTest() { flags = {"-showAutoplayerButton", "yes"}; }
};

} // namespace

// Runs for at most 60 * 90 = 5400 frames, 90 seconds at 60 a second, and stops at the first kill.
// The records are not cleared after the boot, so the log checks also cover what was logged while
// booting.
TEST_F(AutotestBotTest, TheBotPicksAHeroAndBeatsATrainingDummyByItself) {
    boot();
    EXPECT_TRUE(game().logged("[AUTOPLAYER] I'M ALIVE!! (autoplayer is active)"));
    EXPECT_EQ(EnvironmentController::stringForKey(kTestBotAppNameKey), "SNORVY1")
        << "the shipped name keeps its case, so the bot gets its skill";
    // The bot plans a miss on nine levels in ten, and the dummy's one hit point makes its only
    // target the planned one: it takes the bot a few tries, each ended by the tutorial's card.
    for (int frames = 0; frames < 60 * 90 && game().postCount(kEnemyWasKilled) < 1; ++frames)
        step();
    EXPECT_TRUE(game().logged("[AUTOPLAYER] click button: ChooseButton"));
    // At least one, not exactly one, because a planned miss means another try.
    EXPECT_GE(game().postCount(kTestOMaticTargetEntered), 1);
    EXPECT_GE(game().postCount(kEnemyWasKilled), 1) << "the first training dummy falls to the bot";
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
    std::ifstream report(dump + "error.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(report, line);)
        lines.push_back(line);
    // More than four lines means the message plus at least four stack entries.
    ASSERT_GT(lines.size(), 4u) << "the message and the stack under it";
    // Compares only the end of the line, which leaves room for text put before the message.
    EXPECT_TRUE(lines[0].ends_with("[Test] something went wrong")) << lines[0];
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind("#" + std::to_string(i - 1) + " ", 0), 0u) << lines[i];
    const auto names = [&](std::string_view function) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(function) != std::string::npos; });
    };
    EXPECT_TRUE(names("TDebug::LogError")) << "the frame that logged the error, by name";
    EXPECT_FALSE(names("currentStackTrace")) << "the logger leaves itself out";
    ASSERT_TRUE(std::filesystem::exists(dump + "029.png")) << "3 s at 10 frames a second";
    // Opened as binary so that no platform translates line endings inside the PNG data.
    std::ifstream in(dump + "029.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::optional<engine::PixelBuffer> frame = engine::ImageCodec::fromBytes(bytes);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 135) << "a quarter of the screen";
    EXPECT_EQ(frame->height, 240);
    int coloured = 0;
    // A pixel counts when its channels add up to more than 60: 20, 20, 20 does not, 21, 20, 20
    // does. At 135 by 240 more than 16200 pixels must count.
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
        // Panels without a button are passed over, since there is nothing on them to press.
        if (object->getComponentsInChildren<engine::Button>(true).empty()) continue;
        // A non-fatal check, so one run names every panel that lacks a task.
        EXPECT_FALSE(object->getComponentsInChildren<AutotestTask>(true).empty())
            << object->name() << " has buttons but no task for the bot";
    }
}

TEST_F(AutoplayButtonTest, ATesterStartsTheBotFromTheTitle) {
    ASSERT_NO_FATAL_FAILURE(bootAsReturningPlayer());
    ASSERT_NE(find("AutoplayButton"), nullptr);
    expectGolden("title_autoplay_button_en");
    AutotestController* bot = AutotestController::instance();
    EXPECT_FALSE(bot->autotesterActive);
    // Cleared before the press, so clicked() can hold only what the bot does after it.
    game().clearRecords();
    ASSERT_TRUE(press("AutoplayButton"));
    EXPECT_TRUE(bot->autotesterActive);
    EXPECT_FALSE(bot->canActivate) << "the key cannot switch off a bot started by the button";
    // Gives the bot up to 240 frames, four seconds at 60 a second, for its first click.
    for (int frames = 0; frames < 240 && clicked().empty(); ++frames)
        step();
    ASSERT_FALSE(clicked().empty()) << "the bot plays";
}

TEST_F(AutotestOffTest, APlayersGameHasNoAutoplayButton) {
    ASSERT_NO_FATAL_FAILURE(bootAsReturningPlayer());
    EXPECT_EQ(find("AutoplayButton"), nullptr);
    EXPECT_TRUE(engine::findObjectsOfType<StartAutotestButton>(true).empty());
}

// Opens the credits through the options menu, so closing them has a screen to return to and one
// click too many would show.
TEST_F(AutotestOffTest, TheBotOnlyClosesTheCredits) {
    ASSERT_NO_FATAL_FAILURE(bootAsReturningPlayer());
    ASSERT_TRUE(press("OptionsButton"));
    step(40);
    ASSERT_TRUE(press("CreditsButton"));
    step(40);
    ASSERT_TRUE(MenuController::panelIsShowing("CreditsPanel"));
    game().clearRecords();
    AutotestController* bot = switchOn();
    for (int frames = 0; frames < 120 && MenuController::panelIsShowing("CreditsPanel"); ++frames)
        step();
    // Switched off as soon as the panel is gone; left running through the steps below, the bot
    // could act on the options menu too.
    bot->autotesterActive = false;
    EXPECT_FALSE(MenuController::panelIsShowing("CreditsPanel"));
    // Comparing the whole list also proves that the bot clicked just once.
    EXPECT_EQ(clicked(), std::vector<std::string>{"CloseButton"});
    EXPECT_TRUE(game().logged("[AUTOTEST] CANNOT FIND BUTTON: close")) << "\"close\" is looked for first";
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("OptionsMenu")) << "back on the options, not past them";
}

TEST_F(AutotestOffTest, WithoutAScreenTaskTheBotPressesAnythingButWhatLeavesTheGame) {
    ASSERT_NO_FATAL_FAILURE(bootAsReturningPlayer());
    ASSERT_TRUE(press("OptionsButton"));
    step(40);
    // Every screen as if it had no task of its own.
    AutotestRandomPick* anywhere = nullptr;
    // Disables each task except the random pick, which is kept in anywhere so that its priority
    // and exclusion list can be read below.
    for (AutotestTask* task : engine::findObjectsOfType<AutotestTask>(true)) {
        if (auto* pick = dynamic_cast<AutotestRandomPick*>(task))
            anywhere = pick;
        else
            task->setEnabled(false);
    }
    ASSERT_NE(anywhere, nullptr);
    EXPECT_EQ(anywhere->priority, 0) << "below every screen's own task";
    game().clearRecords();
    switchOn();
    for (int frames = 0; frames < 60 * 8 && clicked().size() < 4; ++frames)
        step();
    // Stopped before the checks, so the clicks being compared are final.
    AutotestController::instance()->autotesterActive = false;
    EXPECT_GE(clicked().size(), 4u);
    // Compares each click with each excluded name, so a single forbidden press fails the test.
    for (const std::string& name : clicked())
        for (const std::string& excluded : anywhere->exclusionList)
            EXPECT_NE(name, excluded);
}
