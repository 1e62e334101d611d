/*
 * Checks the order in which ApplicationPauseController works through the clock, the registered
 * items and the save when the application leaves, returns or quits. Items, save action and a log
 * listener all write into one journal, so the order between them can be compared as a single list.
 * A test boots everything, reports that booting is complete and then sends signals through the
 * engine. Completing the boot runs a return step of its own, so tests about leaving clear the
 * journal after it.
 */
#include "state/pause/ApplicationPauseController.h"
#include "tests/state/ClockFixture.h"

namespace {

using statetest::ClockTest;

// A component that writes its calls into a shared journal, and what it saw of the clock's stamps.
class Item : public engine::Component, public IPauseable {
public:
    // Set by addItem before the item is registered. The callbacks use it without a null check.
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    // Looks for the clock's stamp at the moment of the call, so "(stamped)" in the journal proves
    // that the clock stamped before this item was told.
    void prepareForPause() override {
        journal->push_back(tag + ".prepare" +
                           (GameStateController::playerKeyExists("ts1") ? "(stamped)" : ""));
    }
    void appDidReturnFromPause() override { journal->push_back(tag + ".return"); }
};

// Not a component: held as it is.
struct PlainItem : IPauseable {
    std::vector<std::string>* journal = nullptr;
    void prepareForPause() override { journal->push_back("plain.prepare"); }
    void appDidReturnFromPause() override { journal->push_back("plain.return"); }
};

// Owns the journal that the items, the save action and the log listener write to through pointers
// or a captured this, so they must not outlive the fixture.
class PauseTest : public ClockTest {
protected:
    PauseTest() {
        // The clock does not write to the journal itself. Its check is recognised by the line it
        // logs.
        logToken =
            engine::Log::addListener([this](std::string_view message, std::string_view, engine::LogType) {
                if (message.find("[TimeController] whileYouWereAway") != std::string_view::npos)
                    journal.push_back("clock.check");
            });
        // Notes the call and still performs the real save, so tests can count ring files as well
        // as read the journal.
        ApplicationPauseController::setSaveAction([this] {
            journal.push_back("save");
            GameStateController::instance()->saveState(true);
        });
    }
    // The save action is static and the listener is registered globally, and both hold this. Left
    // in place, they would reach into a destroyed fixture during the next test.
    ~PauseTest() override {
        ApplicationPauseController::setSaveAction(nullptr);
        engine::Log::removeListener(logToken);
    }

    // Registers a before b, the order the expected journals rely on. It can run again once the old
    // objects are destroyed, and then replaces the pointers.
    void bootAll() {
        bootClock();
        pause = engine::GameObject::create("ApplicationPauseController")
                    ->addComponent<ApplicationPauseController>();
        a = addItem("a");
        b = addItem("b");
    }
    Item* addItem(const std::string& tag) {
        auto* item = engine::GameObject::create(tag)->addComponent<Item>();
        item->journal = &journal;
        item->tag = tag;
        // Comes last, so that the item is complete before it can be called.
        ApplicationPauseController::registerForPauses(item);
        return item;
    }

    std::vector<std::string> journal;
    ApplicationPauseController* pause = nullptr;
    Item* a = nullptr;
    Item* b = nullptr;
    int logToken = 0;
};

// Until appDidCompleteBooting is called, pause, resume and quit must neither stamp, tell items nor
// save.
TEST_F(PauseTest, SignalsBeforeBootingCompleteAreIgnored) {
    bootAll();
    engine.sendApplicationPause(true);
    engine.sendApplicationPause(false);
    engine.sendApplicationQuit();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(GameStateController::playerKeyExists("ts1")) << "no stamps";
    EXPECT_EQ(ringFileCount(), 0) << "no save";
}

TEST_F(PauseTest, BootingCompleteRunsTheReturnStepClockFirst) {
    bootAll();
    pause->appDidCompleteBooting();
    EXPECT_EQ(journal, (std::vector<std::string>{"clock.check", "a.return", "b.return"}));
    EXPECT_TRUE(
        log.contains(engine::LogType::Info, "[ApplicationPauseController] Application is resuming focus"));
}

TEST_F(PauseTest, LeavingStampsThenTellsTheItemsInOrderThenSaves) {
    bootAll();
    pause->appDidCompleteBooting();
    journal.clear();
    engine.sendApplicationPause(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.prepare(stamped)", "b.prepare(stamped)", "save"}));
    EXPECT_TRUE(log.contains(engine::LogType::Info,
                             "[ApplicationPauseController] Application is entering background"));
    EXPECT_GE(ringFileCount(), 1);

    journal.clear();
    away(100);
    engine.sendApplicationPause(false);
    // The return step has the same order as the one after booting: the clock's check first, then
    // the items as registered.
    EXPECT_EQ(journal, (std::vector<std::string>{"clock.check", "a.return", "b.return"}));
}

TEST_F(PauseTest, QuittingAfterBootingLeavesOnce) {
    bootAll();
    pause->appDidCompleteBooting();
    journal.clear();
    engine.sendApplicationQuit();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.prepare(stamped)", "b.prepare(stamped)", "save"}));
}

TEST_F(PauseTest, AQuitThatFollowsAPauseDoesNotLeaveTwice) {
    bootAll();
    pause->appDidCompleteBooting();
    journal.clear();
    engine.sendApplicationPause(true); // the window loses its focus as it closes
    engine.sendApplicationQuit();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.prepare(stamped)", "b.prepare(stamped)", "save"}));
    journal.clear();
    // The controller counts itself as away until a resume arrives, so another pause after the quit
    // does nothing either.
    engine.sendApplicationPause(true);
    EXPECT_TRUE(journal.empty()) << "still away";
}

// The return step belongs to a pause that happened. Running it here would make the clock check an
// absence that never was.
TEST_F(PauseTest, AResumeWithoutAPauseChangesNothing) {
    bootAll();
    pause->appDidCompleteBooting();
    journal.clear();
    engine.sendApplicationPause(false);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PauseTest, AnItemRegisteredTwiceIsToldTwice) {
    bootAll();
    // The list becomes a, b, a. Deregistering once takes out the first a and leaves b, a, as the
    // second journal shows.
    ApplicationPauseController::registerForPauses(a);
    pause->appDidCompleteBooting();
    EXPECT_EQ(journal, (std::vector<std::string>{"clock.check", "a.return", "b.return", "a.return"}));
    ApplicationPauseController::deregisterForPauses(a);
    journal.clear();
    engine.sendApplicationPause(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.prepare(stamped)", "a.prepare(stamped)", "save"}))
        << "deregistering removes the first registration";
}

TEST_F(PauseTest, DestroyedItemsAreSkippedAndPlainItemsWork) {
    bootAll();
    PlainItem plain;
    plain.journal = &journal;
    ApplicationPauseController::registerForPauses(&plain);
    // Destroyed without deregistering, so its entry stays behind and has to be skipped.
    engine::destroyImmediate(a->gameObject());
    pause->appDidCompleteBooting();
    EXPECT_EQ(journal, (std::vector<std::string>{"clock.check", "b.return", "plain.return"}));
    // The plain item lives on this test's stack and is no component whose destruction could be
    // noticed, so it must be taken off the list before it goes out of scope.
    ApplicationPauseController::deregisterForPauses(&plain);
}

TEST_F(PauseTest, TheDefaultSaveWritesLocally) {
    bootAll();
    // Null brings back the built-in save action. The journal would therefore show no "save", and
    // the test counts files instead.
    ApplicationPauseController::setSaveAction(nullptr);
    pause->appDidCompleteBooting();
    const int before = ringFileCount();
    GameStateController::setPlayerIntForKey("coins", 3);
    engine.sendApplicationPause(true);
    EXPECT_GT(ringFileCount(), before);
}

TEST_F(PauseTest, TheNextRunCarriesTheTotalsAndCreditsTheTimeAway) {
    bootAll();
    pause->appDidCompleteBooting();
    run(30);
    engine.sendApplicationQuit();
    // Read after the quit but before the clock is destroyed, to compare with what the next run
    // loads.
    const int64_t real = clock->elapsedRealSeconds(), game = clock->elapsedGameSeconds();
    ASSERT_GE(real, 30);
    // Stands in for the end of the process: only what the quit wrote to disk reaches the second
    // bootAll.
    for (auto* object :
         {store->gameObject(), clock->gameObject(), pause->gameObject(), a->gameObject(), b->gameObject()})
        engine::destroyImmediate(object);

    away(600);
    journal.clear();
    bootAll();
    // Before booting completes, the totals are exactly the saved ones. The absence is credited
    // only by the return step, and only to real time, not to game time.
    EXPECT_EQ(clock->elapsedRealSeconds(), real);
    EXPECT_EQ(clock->elapsedGameSeconds(), game);
    pause->appDidCompleteBooting();
    EXPECT_EQ(clock->elapsedRealSeconds(), real + 600) << "the ten minutes away";
    EXPECT_EQ(clock->elapsedGameSeconds(), game);
    EXPECT_EQ(clock->elapsedSessionSeconds(), 70) << "a new session, holding the last 70 s of the absence";
}

} // namespace
