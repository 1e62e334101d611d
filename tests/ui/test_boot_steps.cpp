// The time, language and device steps in a boot chain as the game runs them, across two runs.

#include "engine/core/Engine.h"
#include "foundation/boot/BootController.h"
#include "foundation/downloads/DownloadHelper.h"
#include "foundation/timing/AnimationHelper.h"
#include "state/clock/TimeController.h"
#include "state/device/InternetReachability.h"
#include "state/pause/ApplicationPauseController.h"
#include "tests/state/StateFixture.h"
#include "ui/localisation/LocalizationBooter.h"
#include "ui/localisation/ShippedLanguages.h"

namespace {

// Plays two runs of the game inside one process: buildAndBoot() starts a run, tearDownScene() ends
// it, and the saved state and the manual clock carry over in between.
class BootStepsTest : public statetest::StateTest {
protected:
    BootStepsTest() {
        // French differs from the English default, so the test can tell that the device language
        // was really picked up.
        LocalizationController::setDeviceLanguageSource([] { return Language::French; });
        // Nothing listens on the discard port: the probe is refused at once.
        EnvironmentController::addEnvironmentValueForKey("http://127.0.0.1:9/", DownloadHelper::probeUrlKey);
    }
    ~BootStepsTest() override {
        LocalizationController::setDeviceLanguageSource(nullptr);
        // A static flag that would otherwise carry over into later tests.
        InternetReachability::internetIsAvailable = false;
    }

    // The scene objects and the chain: store, clock, language, reachability.
    void buildAndBoot() {
        objects.clear();
        // Creates each scene object and notes it in the list, which is what tearDownScene() later
        // destroys.
        auto add = [this](const char* name) {
            objects.push_back(engine::GameObject::create(name));
            return objects.back();
        };
        add("AnimationHelper")->addComponent<AnimationHelper>();
        ShippedLanguages::applyTo(*add("LocalizationController")->addComponent<LocalizationController>(),
                                  ShippedLanguages::folder());
        pause = add("ApplicationPauseController")->addComponent<ApplicationPauseController>();
        auto* boot = add("BootController")->addComponent<BootController>();
        auto* store = add("GameStateController")->addComponent<GameStateController>();
        clock = add("TimeController")->addComponent<TimeController>();
        auto* language = add("LocalizationBooter")->addComponent<LocalizationBooter>();
        auto* reachability = add("InternetReachability")->addComponent<InternetReachability>();
        // The steps are chained in this order: the store comes before the clock, whose total from
        // the last run the second boot relies on.
        boot->bootChain = {store, clock, language, reachability};
        started = false;
        // Ends the wait below and tells the pause controller that booting is over, which the test
        // checks through appDidBoot().
        boot->gameStartEvent.addListener([this] {
            started = true;
            ApplicationPauseController::instance()->appDidCompleteBooting();
        });
        step();
        boot->bootLoadDidComplete();
        ASSERT_TRUE(stepUntil([this] { return started; }));
    }
    // Destroys this run's components too, so clock and pause must not be used again until
    // buildAndBoot() has set them anew.
    void tearDownScene() {
        for (engine::GameObject* object : objects)
            engine::destroyImmediate(object);
        objects.clear();
    }

    std::vector<engine::GameObject*> objects;
    ApplicationPauseController* pause = nullptr;
    TimeController* clock = nullptr;
    bool started = false;
};

TEST_F(BootStepsTest, TheStepsBootAndTheNextRunCarriesTheClock) {
    buildAndBoot();
    EXPECT_EQ(LocalizationController::instance()->currentLanguage, Language::French);
    // The French text shows that the shipped language files were loaded, not just that the
    // language was chosen.
    EXPECT_EQ(LocalizationController::stringForKey("time_ago_short"), "À l’instant");
    // The refused probe must leave the flag false and still let the chain finish, since
    // buildAndBoot() waits for the start event.
    EXPECT_FALSE(InternetReachability::internetIsAvailable);
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[InternetReachability] Network unreachable"));
    EXPECT_TRUE(pause->appDidBoot());
    EXPECT_TRUE(clock->doIncrement);

    // 1200 frames, which is 20 seconds at 60 frames a second and the source of the lower bound
    // below.
    step(20 * 60);
    engine.sendApplicationQuit();
    // Read before the scene goes, because the clock is destroyed with its object; the second run
    // is compared with this copy.
    const int64_t real = clock->elapsedRealSeconds();
    EXPECT_GE(real, 20);
    tearDownScene();

    // 90,000 milliseconds pass while no scene exists. The second boot has to notice them as time
    // away, logged as 00:01:30.
    DeviceClock::advanceManualClock(90 * 1000);
    buildAndBoot();
    EXPECT_EQ(engine::PlayerPrefs::getString(LocalizationController::languagePreferenceKey), "French");
    // With a first total of 20, the new clock must show at least 110. A lower bound is used
    // because booting takes frames of its own.
    EXPECT_GE(clock->elapsedRealSeconds(), real + 90) << "the last run's total and the time away";
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[TimeController] whileYouWereAway: 00:01:30"));
}

} // namespace
