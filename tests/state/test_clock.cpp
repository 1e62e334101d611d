/*
 * Drives the player's clock by hand and checks what it counts, stores and credits. Frames passed
 * with run move the running totals, away moves only the device clock, and network time is that
 * clock plus an offset. An absence is played by stamping the time with prepareForPause, moving the
 * clock and calling appDidReturnFromPause, which compares the present with the stamp. Among the
 * stored keys, tce and tcre hold the totals, ts1 the time of the last stamp and tclkg that of the
 * last online one. Pacing, daily markers, time texts, sequenced items and timers follow.
 */
#include "foundation/timetext/LocalizedTextHook.h"
#include "foundation/timetext/TTimer.h"
#include "state/bus/StateMessages.h"
#include "state/clock/LocalCalendar.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/state/ClockFixture.h"

#include <ctime>
#include <optional>
#include <set>

namespace {

using statetest::ClockTest;
using statetest::kDeviceNow;

// The process's time zone for one scope; the C library re-reads it both ways.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        env_.emplace("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        // The old value has to be back before tzset reads TZ again; leaving it to the member's own
        // destructor would run after this body and keep the test's zone in the C library.
        env_.reset();
        tzset();
    }

private:
    std::optional<enginetest::ScopedEnv> env_;
};

std::string key(std::string_view k) {
    return GameStateController::playerStringForKey(k, "<none>");
}

// ---- running totals and stamps ---------------------------------------------------------------

TEST_F(ClockTest, TotalsStartFromTheStoredStampsAndSessionFromZero) {
    // The steps of bootClock are done by hand here, because the stamps must be in the store before
    // the clock boots.
    store = bootController();
    GameStateController::setPlayerStringForKey("tce", "100");
    GameStateController::setPlayerStringForKey("tcre", "5000000000"); // past 32 bits
    clock = engine::GameObject::create("TimeController")->addComponent<TimeController>();
    clock->bootstrap(nullptr);
    EXPECT_FALSE(clock->doIncrement);
    clock->bootstrapDidComplete(nullptr);
    EXPECT_TRUE(clock->doIncrement);
    EXPECT_EQ(clock->elapsedGameSeconds(), 100);
    EXPECT_EQ(clock->elapsedRealSeconds(), 5000000000LL);
    EXPECT_EQ(clock->elapsedSessionSeconds(), 0);
}

TEST_F(ClockTest, RealTimeIsRealTimeWhateverTheTimeScale) {
    bootClock();
    const double game0 = clock->totalElapsedGameTime, real0 = clock->totalElapsedRealTime;
    engine::Time::setTimeScale(0.5f);
    run(2);
    EXPECT_NEAR(clock->totalElapsedGameTime - game0, 1.0, 1e-3) << "game time follows the game's speed";
    EXPECT_NEAR(clock->totalElapsedRealTime - real0, 2.0, 1e-3);
    // The session total has no baseline taken off, so it includes the one frame of bootClock.
    EXPECT_NEAR(clock->totalElapsedSessionTime, 2.0 + 1 / 60.0, 1e-3);

    engine::Time::setTimeScale(0);
    run(46);
    EXPECT_NE(key("ts1"), "<none>") << "a stopped game still stamps on time";
    EXPECT_NEAR(clock->totalElapsedRealTime - real0, 48.0, 1e-2);
}

TEST_F(ClockTest, StampsComeAfter45SecondsThenEvery15) {
    bootClock();
    run(44);
    EXPECT_EQ(key("ts1"), "<none>");
    run(1.1);
    const std::string first = key("ts1");
    EXPECT_NE(first, "<none>");
    EXPECT_EQ(key("tce"), "45");
    EXPECT_EQ(key("tcre"), "45");
    EXPECT_TRUE(GameStateController::playerBoolForKey("tcwo", false));
    EXPECT_TRUE(
        log.contains(engine::LogType::Info, "[TimeController] We are offline, relying on system time"));
    EXPECT_FALSE(GameStateController::playerKeyExists("tclkg"));

    networkReady = true;
    // The device clock does not follow the frames, so it is moved by the same 15 s to make the new
    // stamp differ from the first.
    DeviceClock::advanceManualClock(15000);
    run(15);
    EXPECT_EQ(key("tcre"), "60");
    EXPECT_FALSE(GameStateController::playerBoolForKey("tcwo", true));
    EXPECT_EQ(key("tclkg"), key("ts1"));
    EXPECT_NE(key("ts1"), first);
}

TEST_F(ClockTest, TotalsPastThirtyTwoBitsAreWrittenWhole) {
    bootClock();
    // 3e9 is past the signed 32-bit limit of 2147483647, and 1e12 is past the unsigned one of
    // 4294967295 as well.
    clock->totalElapsedGameTime = 3e9;
    clock->totalElapsedRealTime = 1e12;
    clock->prepareForPause();
    EXPECT_EQ(key("tce"), "3000000000");
    EXPECT_EQ(key("tcre"), "1000000000000");
}

// ---- the return check -----------------------------------------------------------------------

class AwayTest : public ClockTest {
protected:
    void SetUp() override {
        bootClock();
        // Network time has to be ready before the stamp, or tclkg would not be written; the
        // baselines follow it so that the boot frame is not counted.
        networkReady = true;
        clock->prepareForPause(); // an online stamp: "ts1" and "tclkg" now
        real0 = clock->totalElapsedRealTime;
        game0 = clock->totalElapsedGameTime;
        clock->totalElapsedSessionTime = 0;
    }
    double realCredited() const { return clock->totalElapsedRealTime - real0; }
    double real0 = 0, game0 = 0;
};

TEST_F(AwayTest, ShortAbsencesKeepTheSessionLongerOnesResetIt) {
    struct Case {
        int64_t seconds;
        double session;
        int resets;
    };
    // Time away is added in chunks of 10, 20, 30, 50, 80, 130 and so on, and a chunk over 120 s
    // sets the session to zero. For 310 s the first five make 190 and the last is 120, so nothing
    // is reset; 311 s leaves 121 and resets; 400 s resets on 130 and then adds the remaining 80.
    for (const Case& c : {Case{310, 310, 0}, Case{311, 0, 1}, Case{400, 80, 1}, Case{5, 5, 0}}) {
        SCOPED_TRACE(c.seconds);
        clock->prepareForPause();
        real0 = clock->totalElapsedRealTime;
        clock->totalElapsedSessionTime = 0;
        resets = 0;
        away(c.seconds);
        clock->appDidReturnFromPause();
        EXPECT_NEAR(realCredited(), static_cast<double>(c.seconds), 1e-6);
        EXPECT_NEAR(clock->totalElapsedSessionTime, c.session, 1e-6);
        EXPECT_EQ(resets, c.resets);
        EXPECT_DOUBLE_EQ(clock->secondsAway(), static_cast<double>(c.seconds));
    }
    EXPECT_DOUBLE_EQ(clock->totalElapsedGameTime, game0) << "time away is not game time";
}

TEST_F(AwayTest, ALongAbsenceIsCaughtUpInGrowingChunks) {
    const int64_t month = 30LL * 86400;
    away(month);
    clock->appDidReturnFromPause();
    EXPECT_NEAR(realCredited(), static_cast<double>(month), 1e-3);
    // Chunks 10, 20, 30, 50, ... add up past a month in a few dozen steps; every chunk over
    // 120 s resets the session, and the remainder is the last amount.
    double remaining = static_cast<double>(month), a = 10, b = 20, last = 0;
    int bigChunks = 0;
    while (remaining > 0) {
        // For 2592000 s there are 24 full chunks, 1964160 s in all, and a last one of 627840 s.
        // The first five are at most 120 s, so 20 of the 25 reset the session.
        last = remaining <= a ? remaining : a;
        bigChunks += last > 120;
        remaining -= a;
        const double c = a + b;
        a = b;
        b = c;
    }
    EXPECT_EQ(resets, bigChunks);
    EXPECT_LT(bigChunks, 40);
    EXPECT_NEAR(clock->totalElapsedSessionTime, last > 120 ? 0 : last, 1e-6);
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[TimeController] whileYouWereAway: 30.00:00:00"));
    EXPECT_FALSE(clock->needsSimulation);
}

TEST_F(AwayTest, AClockTurnedBackWhileAwayIsRefused) {
    // The fixture derives network time from the device clock, so this turns both back to an hour
    // before the stamp.
    DeviceClock::setManualUtc(kDeviceNow - 3600 * 1000);
    clock->appDidReturnFromPause();
    EXPECT_TRUE(log.contains(engine::LogType::Info,
                             "[TimeController] SHENANEGANS! time was rewound and therefore shenanigans."));
    EXPECT_DOUBLE_EQ(realCredited(), 0);
    EXPECT_LT(clock->secondsAway(), 0);
}

TEST_F(AwayTest, ANetworkTimeFarAheadOfTheDeviceClockCreditsOnlyWhatTheDeviceSaw) {
    // A server ten years ahead: believable on its own, but the device saw two hours pass.
    away(7200);
    // The span by network time is now ten years and two hours against two hours on the device, so
    // the smaller one is credited.
    networkOffsetSeconds = 10LL * 365 * 86400;
    clock->appDidReturnFromPause();
    EXPECT_NEAR(realCredited(), 7200, 1e-6);
    EXPECT_TRUE(log.contains(engine::LogType::Warning, "; crediting 02:00:00"));
    clock->prepareForPause(); // stamped on the wrong time

    // Honest time again: the stamp lies ahead, nothing is credited, and the total stays true.
    networkOffsetSeconds = 0;
    // The stamp still lies about ten years ahead, so these 600 s are lost; the next
    // prepareForPause replaces it and the 300 s after that count.
    away(600);
    clock->appDidReturnFromPause();
    EXPECT_NEAR(realCredited(), 7200, 1e-6);
    clock->prepareForPause();
    away(300);
    clock->appDidReturnFromPause();
    EXPECT_NEAR(realCredited(), 7500, 1e-6) << "and time away counts again";

    // A device clock that drifted a few hours leaves the network's span alone.
    clock->prepareForPause();
    // The device sees one hour and the network 1 + 3 = 4; a gap of three hours is tolerated, so
    // all four are credited.
    DeviceClock::advanceManualClock(3600 * 1000);
    networkOffsetSeconds = 3 * 3600;
    clock->appDidReturnFromPause();
    EXPECT_NEAR(realCredited(), 7500 + 4 * 3600, 1e-6);
}

TEST_F(AwayTest, AClockTurnedBackOfflineCreditsNothingQuietly) {
    networkReady = false;
    DeviceClock::setManualUtc(kDeviceNow - 3600 * 1000);
    clock->appDidReturnFromPause();
    EXPECT_FALSE(log.contains(engine::LogType::Info, "time was rewound"));
    EXPECT_DOUBLE_EQ(realCredited(), 0);
}

TEST_F(AwayTest, AClockSetBackBeforeAForwardWindIsRefused) {
    // Offline, the device clock goes back an hour; the next stamp lands before "tclkg".
    networkReady = false;
    DeviceClock::setManualUtc(kDeviceNow - 3600 * 1000);
    clock->prepareForPause();
    // ...and is wound forward a day before the return.
    DeviceClock::setManualUtc(kDeviceNow + 86400 * 1000LL);
    // By ts1 alone the player was away for 25 hours; because ts1 lies an hour before tclkg, none
    // of it is credited.
    clock->appDidReturnFromPause();
    EXPECT_TRUE(log.contains(engine::LogType::Info,
                             "we are setting our clock back in preparation of a forward wind"));
    EXPECT_DOUBLE_EQ(realCredited(), 0);
}

TEST_F(ClockTest, APlayerWhoWasNeverOnlineIsStillCredited) {
    bootClock();
    clock->prepareForPause(); // offline: no "tclkg"
    const double real0 = clock->totalElapsedRealTime;
    away(200);
    // Without tclkg there is nothing to hold the stamp against, so the span from ts1 is credited
    // as it is.
    clock->appDidReturnFromPause();
    EXPECT_NEAR(clock->totalElapsedRealTime - real0, 200, 1e-6);
    EXPECT_FALSE(log.contains(engine::LogType::Info, "SHENANEGANS"));
}

TEST_F(ClockTest, AFreshInstallCreditsNothing) {
    bootClock();
    const double real0 = clock->totalElapsedRealTime;
    clock->appDidReturnFromPause();
    EXPECT_DOUBLE_EQ(clock->totalElapsedRealTime, real0);
    EXPECT_TRUE(log.contains(engine::LogType::Warning, "Key: 'ts1'"));
    EXPECT_FALSE(clock->needsSimulation) << "the simulation marker is cleared";
}

TEST(TimeSpanText, FormatsLikeATimeSpan) {
    // The argument is in milliseconds. 90061500 is one day, 1 h, 1 min and 1.5 s: the day goes
    // before a dot and the fraction takes seven digits, while whole seconds show none.
    EXPECT_EQ(TimeController::formatSpan(0), "00:00:00");
    EXPECT_EQ(TimeController::formatSpan(3723000), "01:02:03");
    EXPECT_EQ(TimeController::formatSpan(90061500), "1.01:01:01.5000000");
    EXPECT_EQ(TimeController::formatSpan(-61000), "-00:01:01");
}

// ---- pacing ---------------------------------------------------------------------------------

TEST_F(ClockTest, TheFirstInterstitialQuestionOnlyStartsTheInterval) {
    bootClock();
    // With an interval of zero minutes, only the rule about the first question can still say no.
    EnvironmentController::addEnvironmentValueForKey("0", "interstitial minutes interval");
    EXPECT_FALSE(TimeController::shouldShowInterstitial());
    EXPECT_TRUE(GameStateController::playerKeyExists("tc_interstitial_lastshown_gametime"));
    EXPECT_TRUE(GameStateController::playerKeyExists("tc_interstitial_lastshown_datetime"));
    step();
    EXPECT_TRUE(TimeController::shouldShowInterstitial());
}

TEST_F(ClockTest, InterstitialsWaitForTheGracePeriodAndTheInterval) {
    bootClock();
    EnvironmentController::addEnvironmentValueForKey("1", "interstitial minutes boot grace period");
    EnvironmentController::addEnvironmentValueForKey("2", "interstitial minutes interval");
    EXPECT_FALSE(TimeController::shouldShowInterstitial()); // starts the interval
    // 61 s is past the one-minute grace period but inside the two-minute interval; 60 s more makes
    // 121 and passes both. didShowInterstitial then starts the interval again.
    run(61);
    EXPECT_FALSE(TimeController::shouldShowInterstitial()) << "past the grace period, inside the interval";
    run(60);
    EXPECT_TRUE(TimeController::shouldShowInterstitial());
    TimeController::didShowInterstitial();
    EXPECT_FALSE(TimeController::shouldShowInterstitial());
}

TEST_F(ClockTest, DailyMarkersFollowTheLocalCalendar) {
    ScopedTimeZone zone("EST5"); // UTC-5, no summer time
    bootClock();
    // 2026-03-01 03:00 UTC is still 28 February in the zone.
    DeviceClock::setManualUtc(DateTime::fromCivil(2026, 3, 1, 3, 0, 0).unixMillis);
    // 03:00 UTC less five hours is 22:00 the day before; two hours of network offset then make it
    // exactly 00:00 on 1 March.
    EXPECT_EQ(TimeController::GetTodayInt(), 20260228);
    networkReady = true;
    networkOffsetSeconds = 2 * 3600; // the corrected time is past local midnight
    EXPECT_EQ(TimeController::GetTodayInt(), 20260301);

    EXPECT_TRUE(TimeController::shouldShowDailyRewardPanel());
    TimeController::didShowDailyRewardPanel();
    EXPECT_FALSE(TimeController::shouldShowDailyRewardPanel());
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[TimeController] TODAY: 20260301"));
    EXPECT_TRUE(TimeController::shouldShowDailyChallenge());
    TimeController::didCompleteDailyChallenge();
    EXPECT_FALSE(TimeController::shouldShowDailyChallenge());

    // This gives 26 February, earlier than the stored 20260301. The 26 hours set next reach 00:00
    // on 2 March, the first new day after it.
    networkOffsetSeconds = -2 * 86400; // a clock back two days: no new day until it has passed
    EXPECT_FALSE(TimeController::shouldShowDailyRewardPanel());
    networkOffsetSeconds = 86400 + 2 * 3600;
    EXPECT_TRUE(TimeController::shouldShowDailyRewardPanel());
}

TEST_F(ClockTest, TomorrowsReminderIsLateMorningToAfternoonOnTheDevicesDate) {
    ScopedTimeZone zone("EST5");
    DeviceClock::setManualUtc(DateTime::fromCivil(2026, 3, 1, 3, 0, 0).unixMillis); // 22:00 on 28 Feb locally
    networkReady = true;
    networkOffsetSeconds = 86400 * 10; // not used: the device's own date counts
    const int64_t midnight = DateTime::fromCivil(2026, 3, 1, 5, 0, 0).unixMillis; // 1 March 00:00 local
    std::set<int64_t> hours;
    // The hour varies from call to call, so many draws are needed for all six to turn up; each
    // must be a whole hour after local midnight.
    for (int i = 0; i < 200; ++i) {
        const int64_t at = TimeController::notificationTimeTomorrow().unixMillis;
        ASSERT_EQ((at - midnight) % 3600000, 0);
        hours.insert((at - midnight) / 3600000);
    }
    EXPECT_EQ(hours, (std::set<int64_t>{11, 12, 13, 14, 15, 16}));
}

TEST_F(ClockTest, HowLongAgo) {
    // Other keys come back as themselves, so the expected texts below can name a key such as
    // time_ago_short.
    LocalizedTextHook::install(this, [](std::string_view k) -> std::string {
        if (k == "time_hours_ago") return "<1> h ago";
        if (k == "time_minutes_ago") return "<1> min ago";
        return std::string(k);
    });
    struct Case {
        int64_t millis;
        const char* text;
    };
    // Up to one minute, zero and negative spans give the short text. 90 minutes are still told in
    // minutes, 91 become 91 / 60 = 1.5 hours, and thousands get a comma.
    for (const Case& c :
         {Case{60000, "time_ago_short"}, Case{61000, "1 min ago"}, Case{90 * 60000, "90 min ago"},
          Case{91 * 60000, "1.5 h ago"}, Case{2000LL * 3600000, "2,000.0 h ago"}, Case{0, "time_ago_short"},
          Case{-5 * 3600000, "time_ago_short"}}) {
        EXPECT_EQ(TimeController::howLongAgo(c.millis), c.text) << c.millis;
    }
    bootClock();
    const std::string threeHoursAgo = DeviceClock::utcNow().addSeconds(-3 * 3600).toInvariantString();
    EXPECT_EQ(TimeController::howLongAgo(threeHoursAgo), "3.0 h ago");
    EXPECT_EQ(TimeController::howLongAgo("yesterday-ish"), "time_ago_unknown");
    EXPECT_TRUE(log.contains(engine::LogType::Warning,
                             "[TimeController] Could not parse time format: yesterday-ish"));
    LocalizedTextHook::uninstall(this);
}

// ---- sequencing and timers ------------------------------------------------------------------

struct Ticked : ISequenceable {
    // Chooses which seconds the clock passes to setTicks: real ones when true, game ones when
    // false.
    bool real = true;
    std::vector<int> ticks;
    bool requiresRealTime() override { return real; }
    void setTicks(int t) override { ticks.push_back(t); }
};

TEST_F(ClockTest, WithoutItemsTheRoundRobinReArmsEveryFiveSeconds) {
    bootClock();
    run(1.1); // the first try comes after a second
    // The first try at one second re-armed the countdown to five, and about 0.1 s of that has run;
    // five seconds later it stands at the same point.
    const float armed = clock->sequenceCountdown;
    EXPECT_GT(armed, 4.8f);
    run(5);
    EXPECT_NEAR(clock->sequenceCountdown, armed, 0.02);
}

TEST_F(ClockTest, ItemsAreTickedInTurnOncePerFiveSeconds) {
    bootClock();
    Ticked a, b;
    b.real = false;
    TimeController::registerSequence(&a);
    TimeController::registerSequence(&b);
    TimeController::registerSequence(&a);
    EXPECT_EQ(clock->allSequencedItems.size(), 2u) << "no duplicates";
    EXPECT_EQ(clock->sequencesToSimulate.size(), 2u) << "held for the first catch-up";
    EXPECT_TRUE(a.ticks.empty());
    clock->appDidReturnFromPause(); // the first catch-up clears the marker
    Ticked c;
    TimeController::registerSequence(&c);
    EXPECT_EQ(c.ticks.size(), 1u) << "after the catch-up an item is ticked at once";
    engine::Time::setTimeScale(0.5f);
    run(10.1);
    // One tick came when c was registered. The run adds six, as three items share each five real
    // seconds and half speed does not slow the turns.
    EXPECT_EQ(a.ticks.size() + b.ticks.size() + c.ticks.size(), 1u + 6u);
    EXPECT_GE(a.ticks.size(), 2u);
    EXPECT_LT(b.ticks.back(), a.ticks.back()) << "game-time items get game seconds";
    TimeController::deregisterSequence(&b);
    EXPECT_EQ(clock->allSequencedItems.size(), 2u);
    clock->sequenceItem(nullptr);
    EXPECT_TRUE(loggedError("[TimeController] I have a null sequence item! this seems bad"));
}

TEST_F(ClockTest, RegisteredTimersRunOnGameTime) {
    bootClock();
    TTimer timer(10, 0);
    TimeController::startTimer(&timer);
    EXPECT_TRUE(timer.timerIsActive);
    engine::Time::setTimeScale(2);
    run(3);
    EXPECT_NEAR(timer.elapsed, 6, 0.05);
    clock->incrementAllTimers(0, 1, 0);
    EXPECT_EQ(timer.timerDidCompleteCycles, 6);
    TimeController::endTimer(&timer);
    EXPECT_FALSE(timer.timerIsActive);
    EXPECT_TRUE(clock->allTimers.empty());
}

TEST_F(ClockTest, WithoutAClockInTheSceneCallersGetNone) {
    EXPECT_EQ(TimeController::instance(), nullptr);
    EXPECT_TRUE(
        loggedError("[TimeController] Could not locate a TimeController object. You have to have exactly one "
                    "TimeController in the scene."));
}

TEST_F(ClockTest, TheSaveLoopSavesInRealTimeWhenTheGameIsStopped) {
    bootClock();
    // With the time scale at zero no game time passes, so a save within the second must come from
    // a loop that counts real time.
    engine::Time::setTimeScale(0);
    int saves = 0;
    NotificationServer::instance().addObserver(clock, kGameStateDidSave, [&saves] { ++saves; });
    GameStateController::setPlayerIntForKey("coins", 5);
    run(1);
    EXPECT_GE(saves, 1);
}

} // namespace
