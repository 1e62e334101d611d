/*
 * Checks when a coroutine started on a component runs and what ends it. The tests hand a Routine
 * to startRoutine, advance the engine in frames of 1/60 s, and read a log or counters that the
 * coroutine writes through raw pointers. Those targets are fixture members or test locals, so they
 * are still alive in the frames where the coroutine is resumed.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Host : Component {};

class RoutinesTest : public ::testing::Test {
protected:
    Engine engine;
    // Members are built in declaration order, so the engine already exists when this object is
    // created.
    Host* host = GameObject::create("host")->addComponent<Host>();
    std::vector<std::string> log;
    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.step(1.0f / 60.0f);
    }
};

Routine steps(std::vector<std::string>* log) {
    log->push_back("first");
    co_await WaitFrame{};
    log->push_back("second");
    co_await WaitSeconds{0.5f};
    log->push_back("after half a second");
    co_await WaitEndOfFrame{};
    log->push_back("end of frame");
}

TEST_F(RoutinesTest, FirstStepRunsInsideTheStartingCall) {
    RoutineHandle h = host->startRoutine(steps(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(engine.routines().isRunning(h));
    step();
    EXPECT_EQ(log.back(), "second");
    // Half a second is 30 frames of 1/60 s: after 29 of them the wait is still open, and the next
    // step ends it.
    step(29);
    EXPECT_EQ(log.back(), "second");
    step();
    // Resumed after update; the end-of-frame wait finishes in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "after half a second", "end of frame"}));
    EXPECT_FALSE(engine.routines().isRunning(h));
}

Routine forever(int* ticks) {
    while (true) {
        ++*ticks;
        co_await WaitFrame{};
    }
}

TEST_F(RoutinesTest, RoutinesEndWithTheirHost) {
    int ticks = 0;
    host->startRoutine(forever(&ticks));
    step(3);
    EXPECT_EQ(ticks, 4);

    host->setEnabled(false);
    step(3);
    EXPECT_EQ(ticks, 4);
    host->setEnabled(true);
    step(3);
    EXPECT_EQ(ticks, 4); // a stopped routine does not come back

    host->startRoutine(forever(&ticks));
    host->gameObject()->setActive(false);
    step();
    // The start itself made the fifth tick; deactivating the object ended the routine before the
    // step could add a sixth.
    EXPECT_EQ(ticks, 5);
    host->gameObject()->setActive(true);

    host->startRoutine(forever(&ticks));
    destroy(host->gameObject());
    step(2);
    EXPECT_EQ(ticks, 7); // one step at start, one on the frame it was destroyed
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutinesTest, AnInactiveHostStartsNothing) {
    int ticks = 0;
    host->gameObject()->setActive(false);
    // Calling forever does not run its body; that begins only when a host accepts the routine, so
    // ticks stays 0.
    EXPECT_FALSE(host->startRoutine(forever(&ticks)));
    EXPECT_EQ(ticks, 0);
}

TEST_F(RoutinesTest, StopAllEndsEveryRoutineOfTheHostOnly) {
    int mine = 0, theirs = 0;
    auto* other = GameObject::create("other")->addComponent<Host>();
    host->startRoutine(forever(&mine));
    host->startRoutine(forever(&mine));
    other->startRoutine(forever(&theirs));
    host->stopAllRoutines();
    step(2);
    // Two routines ticked once each at their start, while the other host's ran at its start and on
    // both steps.
    EXPECT_EQ(mine, 2);
    EXPECT_EQ(theirs, 3);
}

Routine waitUntil(bool* flag, bool* done) {
    co_await WaitUntil{[flag] { return *flag; }};
    *done = true;
}

Routine waitReal(float s, bool* done) {
    co_await WaitRealSeconds{s};
    *done = true;
}

TEST_F(RoutinesTest, ConditionAndRealTimeWaits) {
    bool flag = false, untilDone = false, realDone = false;
    host->startRoutine(waitUntil(&flag, &untilDone));
    Time::setTimeScale(0); // scaled time stands still; real time goes on
    host->startRoutine(waitReal(0.1f, &realDone));
    // Five frames are about 0.083 s, short of the 0.1 s wait; the two later ones bring it to about
    // 0.117 s.
    step(5);
    EXPECT_FALSE(untilDone);
    EXPECT_FALSE(realDone);
    flag = true;
    step(2);
    EXPECT_TRUE(untilDone);
    EXPECT_TRUE(realDone);
    Time::setTimeScale(1);
}

Routine selfStopping(Component* host, int* ticks) {
    ++*ticks;
    co_await WaitFrame{};
    ++*ticks;
    // The call returns into this body, which runs on to the next co_await and is not resumed from
    // there, so ticks ends at 2.
    host->stopAllRoutines(); // stops the very routine that is running
    co_await WaitFrame{};
    ++*ticks;
}

TEST_F(RoutinesTest, ARoutineMayStopItself) {
    int ticks = 0;
    host->startRoutine(selfStopping(host, &ticks));
    step(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(engine.routines().count(), 0u);
}

} // namespace
