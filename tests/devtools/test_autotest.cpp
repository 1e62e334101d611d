// The autotest bot's controller, tasks, boot step and frame capture on a bare engine.

#include "devtools/autotest/AutotestController.h"
#include "devtools/autotest/AutotestControllerBooter.h"
#include "devtools/autotest/AutotestGifCapture.h"
#include "devtools/autotest/AutotestStabOMatic.h"
#include "devtools/autotest/AutotestTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/core/render/FrameGrab.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/render/Screen.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/desktop/render/SdlImageCodec.h"
#include "foundation/timing/AnimationHelper.h"
#include "tests/engine/TempDir.h"
#include "tests/foundation/FoundationFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Counts its refills; queues one named action per refill.
class CountingTask : public AutotestTask {
public:
    int refills = 0;
    std::vector<std::string>* record = nullptr;
    void queueTasks() override {
        ++refills;
        AutotestController::instance()->queueTask([this] {
            if (record) record->push_back(gameObject()->name());
        });
    }
};

class AutotestTest : public foundationtest::FoundationTest {
protected:
    AutotestTest() {
        engine::GameObject::create("AnimationHelper")->addComponent<AnimationHelper>();
        engine::GameObject* object = engine::GameObject::create("AutotestController");
        finger = engine::GameObject::create("Finger", object);
        up = engine::GameObject::create("Up", finger);
        down = engine::GameObject::create("Down", finger);
        bot = object->addComponent<AutotestController>();
        bot->fingerMover = finger;
        bot->fingerUp = up;
        bot->fingerDown = down;
        engine::Paths::setDocumentsDir(documents.path());
        engine::desktop::SdlImageCodec::installIfMissing();
        engine::Screen::setSize(108, 192);
    }
    ~AutotestTest() override {
        engine::Paths::setDocumentsDir("");
        engine::FrameGrab::uninstall();
    }

    void switchOn(bool autoTestingMode = true) {
        EnvironmentController::addEnvironmentValueForKey(autoTestingMode ? "yes" : "no", "autoTestingMode");
        bot->startupDelay = 0;
        bot->bootstrapDidComplete();
    }
    CountingTask* task(const char* name, int priority) {
        auto* t = engine::GameObject::create(name)->addComponent<CountingTask>();
        t->priority = priority;
        t->record = &ran;
        return t;
    }
    void releaseKey(engine::KeyCode key) {
        engine::Input::queueKey(key, true);
        step();
        engine::Input::queueKey(key, false);
        step();
    }

    enginetest::TempDir documents;
    AutotestController* bot = nullptr;
    engine::GameObject *finger = nullptr, *up = nullptr, *down = nullptr;
    std::vector<std::string> ran;
};

} // namespace

TEST_F(AutotestTest, TheBotIsOnlyAliveWhenTheSettingSaysSo) {
    switchOn(false);
    EXPECT_FALSE(bot->autotesterActive);
    EXPECT_FALSE(bot->canActivate);
    EXPECT_TRUE(bot->didBoot);
    switchOn(true);
    EXPECT_TRUE(bot->autotesterActive);
    EXPECT_TRUE(bot->canActivate);
    EXPECT_TRUE(logged(engine::LogType::Info, "[AUTOPLAYER] I'M ALIVE!! (autoplayer is active)"));
}

TEST_F(AutotestTest, TheHighestPriorityWinsTheFirstListedOnATieAndTheDefaultTaskComesAfter) {
    CountingTask* first = task("First", 3);
    CountingTask* tied = task("Tied", 3);
    CountingTask* never = task("Never", -1);
    CountingTask* fallback = task("Fallback", 99);
    bot->defaulTask = fallback;
    bot->fillWorkQueue();
    bot->fillWorkQueue();
    EXPECT_EQ(first->refills, 2);
    EXPECT_EQ(tied->refills, 0);
    EXPECT_EQ(never->refills, 0);
    EXPECT_EQ(fallback->refills, 2) << "queued on every refill, never picked as the best";
    while (bot->runNextAction()) {
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"First", "Fallback", "First", "Fallback"}));
}

TEST_F(AutotestTest, OneActionAFrameAtMostAndAHalfSecondPauseWhenNothingSetsOne) {
    task("Only", 1);
    switchOn();
    step(); // the countdown runs out with an empty queue: the refill comes in the same frame
    EXPECT_EQ(ran.size(), 0u);
    EXPECT_EQ(bot->queuedActions(), 1u);
    EXPECT_FLOAT_EQ(bot->actionCountdown, 0.5f) << "nothing set a pause";
    int frames = 0;
    while (ran.empty() && frames < 100) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames, 31, 1) << "half a second later";
    EXPECT_EQ(ran.size(), 1u) << "one action, then the next refill";
    EXPECT_EQ(bot->queuedActions(), 1u);
    bot->actionCountdown = -10; // a frame far longer than the pause still runs one action
    bot->queueTask([this] { ran.push_back("extra"); });
    step();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(AutotestTest, TheBackQuoteKeySwitchesTheBotOnlyWhenTheSettingAllowedIt) {
    switchOn(false);
    releaseKey(engine::KeyCode::BackQuote);
    EXPECT_FALSE(bot->autotesterActive) << "no switching without autoTestingMode at boot";

    switchOn(true);
    finger->transform()->setLocalPosition({40, 50, 0});
    releaseKey(engine::KeyCode::BackQuote);
    EXPECT_FALSE(bot->autotesterActive);
    EXPECT_FALSE(finger->activeSelf());
    EXPECT_TRUE(logged(engine::LogType::Info, "[AUTOTEST] deactivate from keyboard"));
    releaseKey(engine::KeyCode::BackQuote);
    EXPECT_TRUE(bot->autotesterActive);
    EXPECT_TRUE(finger->activeSelf());
    EXPECT_TRUE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());
    EXPECT_EQ(finger->transform()->localPosition().x, 0);
    EXPECT_TRUE(logged(engine::LogType::Info, "[AUTOTEST] activate from keyboard"));
}

TEST_F(AutotestTest, APressGlidesDownClicksAndLiftsAndAMissingButtonOnlyPauses) {
    auto* object = engine::GameObject::create("PlayButton");
    object->addComponent<engine::RectTransform>();
    auto* button = object->addComponent<engine::Button>();
    int clicks = 0;
    button->onClick().addListener([&] { ++clicks; });
    auto* pressing = task("Presser", 1);
    EXPECT_EQ(bot->getButton("playbutton"), button) << "names compare without letter case";

    pressing->pressButtonWithName("PLAYBUTTON");
    EXPECT_FLOAT_EQ(bot->actionCountdown, 0.35f);
    step(10); // 0.15 s: pressed
    EXPECT_TRUE(down->activeSelf());
    EXPECT_EQ(clicks, 0);
    step(6); // 0.25 s: clicked
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(logged(engine::LogType::Info, "[AUTOPLAYER] click button: PlayButton"));
    step(6); // 0.35 s: lifted
    EXPECT_TRUE(up->activeSelf());

    bot->actionCountdown = 0;
    pressing->pressButtonWithName("NoSuchButton");
    EXPECT_FLOAT_EQ(bot->actionCountdown, 0.35f);
    EXPECT_TRUE(logged(engine::LogType::Info, "[AUTOTEST] CANNOT FIND BUTTON: NoSuchButton"));
}

TEST_F(AutotestTest, TheBootStepHaltsWithoutTheControllerOrTheCapture) {
    auto* booter = engine::GameObject::create("Booter")->addComponent<AutotestControllerBooter>();
    bool completed = false;
    booter->bootstrap([&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_TRUE(loggedError("[AutotestControllerBooter] Cannot find AutotestGifCapture to boot it."));

    bot->gameObject()->addComponent<AutotestGifCapture>();
    booter->bootstrap([&] { completed = true; });
    EXPECT_TRUE(completed);
    engine::destroyImmediate(bot->gameObject());
    completed = false;
    booter->bootstrap([&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_TRUE(loggedError("[AutotestControllerBooter] Cannot find AutotestController to boot it."));
}

TEST(AutotestStabOMaticSkill, OnlyTheExactAppNamesGiveTheBetterSkills) {
    EXPECT_FLOAT_EQ(AutotestStabOMatic::skillForAppName("SNORVY1"), 0.1f);
    EXPECT_FLOAT_EQ(AutotestStabOMatic::skillForAppName("SNORVY2"), 0.05f);
    EXPECT_FLOAT_EQ(AutotestStabOMatic::skillForAppName("snorvy1"), 0.01f);
    EXPECT_FLOAT_EQ(AutotestStabOMatic::skillForAppName("Snorvy2"), 0.01f);
    EXPECT_FLOAT_EQ(AutotestStabOMatic::skillForAppName(std::nullopt), 0.01f);
}

// ---------------------------------------------------------------------------------------------
// Frame capture

namespace {

class GifCaptureTest : public AutotestTest {
protected:
    GifCaptureTest() {
        // Each grab paints the frame number in the first pixel, so the order of the files shows.
        engine::FrameGrab::install([this](int w, int h, engine::PixelBuffer& out) {
            ++grabs;
            out = engine::PixelBuffer(w, h, engine::Color32{static_cast<uint8_t>(grabs), 0, 0, 255});
            return true;
        });
    }
    AutotestGifCapture* setUp(const char* fps, const char* seconds, const char* factor = "0.5") {
        EnvironmentController::addEnvironmentValueForKey("yes", "autoTestingGifEnabled");
        EnvironmentController::addEnvironmentValueForKey(fps, "autoTestingGifFps");
        EnvironmentController::addEnvironmentValueForKey(seconds, "autoTestingGifSeconds");
        EnvironmentController::addEnvironmentValueForKey(factor, "autoTestingGifResPercent");
        auto* capture = bot->gameObject()->addComponent<AutotestGifCapture>();
        capture->bootstrapDidComplete();
        return capture;
    }
    std::string root() const { return documents.path() + "/GifCapture/"; }
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int grabs = 0;
};

} // namespace

TEST_F(GifCaptureTest, AnErrorDumpsTheRingOldestFirstBesideTheMessage) {
    fs::create_directories(root() + "007");
    std::ofstream(root() + "old.txt") << "from an earlier run";
    AutotestGifCapture* capture = setUp("10", "2.5");
    EXPECT_EQ(capture->capturesToKeep, 25);
    EXPECT_FALSE(fs::exists(root() + "007")) << "the folder is wiped at set-up";
    EXPECT_EQ(read(root() + "fps.txt"), "10");
    EXPECT_TRUE(fs::exists(root() + "flip.txt")) << "scaled frames from the software surface";
    step(60 * 4); // more than the ring holds
    engine::Log::error("[Somewhere] it broke");
    engine::Log::error("[Somewhere] and again"); // during the dump: nothing more
    step(4);
    ASSERT_TRUE(fs::exists(root() + "000/error.txt"));
    EXPECT_EQ(read(root() + "000/error.txt"), "[Somewhere] it broke\n");
    EXPECT_TRUE(fs::exists(root() + "000/024.png"));
    EXPECT_FALSE(fs::exists(root() + "000/025.png"));
    EXPECT_FALSE(fs::exists(root() + "001"));
    // The newest frame is the highest number, one grab after the error included.
    auto pixel = [&](const char* name) {
        std::ifstream in(root() + "000/" + name, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        return engine::ImageCodec::fromBytes(bytes)->at(0, 0).r;
    };
    EXPECT_EQ(pixel("024.png"), grabs);
    EXPECT_EQ(pixel("000.png"), grabs - 24);
    engine::Log::warning("[Somewhere] only a warning");
    step(4);
    EXPECT_FALSE(fs::exists(root() + "001"));
    engine::Log::error("[Somewhere] later");
    step(4);
    EXPECT_TRUE(fs::exists(root() + "001/error.txt")) << "the next error gets the next folder";
}

TEST_F(GifCaptureTest, AnEmptyRingDumpsOnlyTheMessage) {
    for (const auto& [fps, seconds] : {std::pair{"0", "3"}, std::pair{"1", "0.5"}, std::pair{"10", "-2"}}) {
        SCOPED_TRACE(std::string(fps) + " fps, " + seconds + " s");
        AutotestGifCapture* capture = setUp(fps, seconds);
        EXPECT_EQ(capture->capturesToKeep, 0);
        step(30);
        engine::Log::error("[Somewhere] it broke");
        step(4);
        EXPECT_TRUE(fs::exists(root() + "000/error.txt"));
        EXPECT_FALSE(fs::exists(root() + "000/000.png"));
        engine::destroyImmediate(capture);
    }
    EXPECT_EQ(grabs, 0);
}

TEST_F(GifCaptureTest, AFailedDumpLeavesTheCaptureRunning) {
    AutotestGifCapture* capture = setUp("10", "1", "1");
    EXPECT_FALSE(fs::exists(root() + "flip.txt")) << "full-size frames are never marked";
    step(30);
    std::ofstream(root() + "000") << "a file where the dump's folder should go";
    engine::Log::error("[Somewhere] it broke");
    step(4);
    EXPECT_TRUE(loggedError("[AutotestGifCapture] Could not create"));
    EXPECT_FALSE(capture->doingCopy);
    const int before = grabs;
    step(12);
    EXPECT_GT(grabs, before) << "capturing goes on";
    engine::Log::error("[Somewhere] again");
    step(4);
    EXPECT_TRUE(fs::exists(root() + "001/009.png"));
}

TEST_F(GifCaptureTest, NothingHappensWhenDisabledAndNothingIsDeletedOutsideTheGamesFolder) {
    EnvironmentController::addEnvironmentValueForKey("no", "autoTestingGifEnabled");
    engine::Handle<AutotestGifCapture> off = bot->gameObject()->addComponent<AutotestGifCapture>();
    off->bootstrapDidComplete();
    EXPECT_EQ(off.get(), nullptr) << "a disabled capture removes itself";
    EXPECT_EQ(AutotestGifCapture::captureRootFor(""), "") << "no documents folder, no capture folder";
    EXPECT_EQ(AutotestGifCapture::captureRootFor("/data/docs"), "/data/docs/GifCapture/");
    // A link named like the capture folder is removed as a link; what it points at stays.
    enginetest::TempDir elsewhere;
    std::ofstream(elsewhere.file("keep.txt")) << "not the game's";
    fs::create_directory_symlink(elsewhere.path(), documents.path() + "/GifCapture");
    setUp("10", "1");
    EXPECT_TRUE(fs::exists(elsewhere.file("keep.txt")));
    EXPECT_FALSE(fs::is_symlink(documents.path() + "/GifCapture"));
    EXPECT_TRUE(fs::exists(root() + "fps.txt"));
}

TEST(GifCaptureRules, RingSizesAndTheFlipMarker) {
    EXPECT_EQ(AutotestGifCapture::ringSize(10, 2.5f), 25);
    EXPECT_EQ(AutotestGifCapture::ringSize(1, 2.5f), 2) << "a half goes to the even neighbour";
    EXPECT_EQ(AutotestGifCapture::ringSize(1, 3.5f), 4);
    EXPECT_EQ(AutotestGifCapture::ringSize(0, 3), 0);
    EXPECT_EQ(AutotestGifCapture::ringSize(-5, 3), 0);
    EXPECT_FALSE(AutotestGifCapture::needsFlipMarker(1, "Direct3D11"));
    EXPECT_TRUE(AutotestGifCapture::needsFlipMarker(0.5f, "Direct3D11"));
    EXPECT_TRUE(AutotestGifCapture::needsFlipMarker(0.5f, "Metal"));
    for (const char* api : {"OpenGLES2", "OpenGLES3", "OpenGLCore", "Vulkan"})
        EXPECT_FALSE(AutotestGifCapture::needsFlipMarker(0.5f, api)) << api;
}
