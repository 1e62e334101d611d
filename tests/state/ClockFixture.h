#pragma once
// A booted player state store and game clock on the state fixture's manual device clock, with
// network time under the test's control.

#include "engine/core/Time.h"
#include "foundation/bus/NotificationServer.h"
#include "state/bus/StateMessages.h"
#include "state/clock/TimeController.h"
#include "tests/state/StateFixture.h"

namespace statetest {

class ClockTest : public StateTest {
protected:
    ClockTest() {
        TimeController::setNetworkTime(
            {[this] { return networkReady; },
             [this] { return DeviceClock::utcNow().addSeconds(networkOffsetSeconds); }});
        engine::Time::setTimeScale(1);
        resets = 0;
        auto* listener = engine::GameObject::create("listener");
        NotificationServer::instance().addObserver(listener, kResetSessionStats, [this] { ++resets; });
    }
    ~ClockTest() override {
        engine::Time::setTimeScale(1);
        TimeController::setNetworkTime({});
    }

    // The store and the clock booted as the boot chain does it: both bootstraps, then the clock's
    // bootstrapDidComplete, whose completion runs on the next frame.
    TimeController* bootClock() {
        store = bootController();
        clock = engine::GameObject::create("TimeController")->addComponent<TimeController>();
        bool booted = false, completed = false;
        clock->bootstrap([&] { booted = true; });
        EXPECT_TRUE(booted);
        EXPECT_TRUE(clock->needsCompletion);
        clock->bootstrapDidComplete([&] { completed = true; });
        EXPECT_FALSE(completed);
        step();
        EXPECT_TRUE(completed);
        return clock;
    }
    // Real seconds of frames at 1/60 s.
    void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
    void away(int64_t seconds) { DeviceClock::advanceManualClock(seconds * 1000); }

    GameStateController* store = nullptr;
    TimeController* clock = nullptr;
    bool networkReady = false;
    int64_t networkOffsetSeconds = 0;
    int resets = 0;
};

} // namespace statetest
