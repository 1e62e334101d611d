#include "foundation/timetext/LocalizedTextHook.h"
#include "foundation/timetext/TTimer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

TEST(TimeText, ClockTextWithHours) {
    for (auto [seconds, text] :
         std::initializer_list<std::pair<int, const char*>>{{0, "00:00:00"},
                                                            {-5, "00:00:00"},
                                                            {59, "00:00:59"},
                                                            {60, "00:01:00"},
                                                            {3599, "00:59:59"},
                                                            {3600, "01:00:00"},
                                                            {86400, "24:00:00"},
                                                            {90000, "25:00:00"},
                                                            {360000, "100:00:00"},
                                                            {123 * 3600 + 4 * 60 + 5, "123:04:05"}}) {
        EXPECT_EQ(TTimer::secondsToString(seconds, true), text) << seconds;
    }
}

TEST(TimeText, ShortClockTextKeepsOneMinuteDigit) {
    for (auto [seconds, text] : std::initializer_list<std::pair<int, const char*>>{
             {0, "0:00"}, {75, "1:15"}, {754, "2:34"}, {599, "9:59"}}) {
        EXPECT_EQ(TTimer::secondsToString(seconds, false), text) << seconds;
    }
    EXPECT_EQ(TTimer::secondsToString(360000, false), "100:00:00") << "a hundred hours shows them anyway";
    EXPECT_EQ(TTimer::secondsToString(75.9f, false), "1:15") << "the float form truncates";
}

TEST(TimeText, MinutesForms) {
    for (auto [seconds, text] :
         std::initializer_list<std::pair<int, const char*>>{{0, "00:00"},
                                                            {30, "00:01"},
                                                            {60, "00:01"},
                                                            {119, "00:01"},
                                                            {120, "00:02"},
                                                            {3660, "01:01"},
                                                            {360000 + 120, "100:02"}}) {
        EXPECT_EQ(TTimer::secondsToMinutesString(seconds), text) << seconds;
    }
    for (auto [seconds, text] : std::initializer_list<std::pair<int, const char*>>{
             {0, "00:00"}, {75, "01:15"}, {3675, "01:15"}, {360000 + 180, "100:03"}}) {
        EXPECT_EQ(TTimer::secondsToMinutesAndSecondsString(seconds), text) << seconds;
    }
}

class LocalizedTimeText : public ::testing::Test {
protected:
    LocalizedTimeText() {
        LocalizedTextHook::install(this, [](std::string_view key) -> std::string {
            if (key == "show_time_hours") return "<1> hours";
            if (key == "show_time_hours_minutes") return "<1>h <2>m";
            if (key == "show_time_minutes") return "<1> min";
            return std::string(key);
        });
    }
    ~LocalizedTimeText() override { LocalizedTextHook::uninstall(this); }
};

TEST_F(LocalizedTimeText, HoursAndMinutesTexts) {
    EXPECT_EQ(TTimer::secondsToTextString(11460), "4 hours") << "3 h 11 min rounds up";
    EXPECT_EQ(TTimer::secondsToTextString(3 * 3600 + 600), "3 hours");
    EXPECT_EQ(TTimer::secondsToTextString(5400), "1h 30m");
    EXPECT_EQ(TTimer::secondsToTextString(59), "0 min");
    EXPECT_EQ(TTimer::secondsToTextString(0), "0:00");
}

TEST(LocalizedTextHookTest, WithoutALookupAKeyReadsAsItself) {
    EXPECT_FALSE(LocalizedTextHook::installed());
    EXPECT_EQ(LocalizedTextHook::stringForKey("Show_Time_Hours"), "show_time_hours");
    EXPECT_EQ(LocalizedTextHook::fill("<1> of <1>", "<1>", "<1>x"), "<1>x of <1>x") << "no endless refill";
}

TEST(Timer, ConstructionTurnsElapsedTimeIntoCycles) {
    TTimer timer(10, 25);
    EXPECT_EQ(timer.timerDidCompleteCycles, 2);
    EXPECT_FLOAT_EQ(timer.elapsed, 5);
    EXPECT_DOUBLE_EQ(timer.cumulativeElapsed(), 25);
}

TEST(Timer, SpeedChangesTheCountedCycle) {
    TTimer timer(10, 0);
    timer.setSpeedMultiplier(2);
    EXPECT_FLOAT_EQ(timer.scaledDuration(), 5);
    timer.incrementTimer(6);
    EXPECT_EQ(timer.timerDidCompleteCycles, 1);
    EXPECT_FLOAT_EQ(timer.elapsed, 1);
    EXPECT_DOUBLE_EQ(timer.cumulativeElapsed(), 11) << "completed cycles count with the nominal duration";
    timer.setSpeedMultiplier(0);
    timer.setSpeedMultiplier(-1);
    EXPECT_FLOAT_EQ(timer.speedMultiplier, 2) << "a rate that is not positive is refused";
}

TEST(Timer, ADurationOfZeroNeverDividesByZero) {
    TTimer timer(0, 0);
    timer.incrementTimer(3);
    EXPECT_EQ(timer.timerDidCompleteCycles, 0);
    EXPECT_EQ(timer.percentElapsed(), 0);
    EXPECT_EQ(timer.percentRemaining(), 0);
    EXPECT_EQ(timer.secondsRemaining(), 0);
    EXPECT_EQ(timer.timeRemainingString(), "00:00:00");
    EXPECT_EQ(timer.timeRemainingStringShortFormat(), "0:00");
    EXPECT_EQ(timer.elapsedTimeString(), "00:00:00");
    timer.reset(-4);
    timer.incrementTimer(1);
    EXPECT_EQ(timer.percentElapsed(), 0);
}

TEST(Timer, PercentsAndRemainingTime) {
    TTimer timer(100, 25);
    EXPECT_FLOAT_EQ(timer.percentElapsed(), 0.25f);
    EXPECT_FLOAT_EQ(timer.percentRemaining(), 0.75f);
    EXPECT_EQ(timer.timeRemainingString(), "00:01:15");
    EXPECT_EQ(timer.elapsedTimeString(), "00:00:25");
    timer.forceElapsedToPercent(0.5f);
    EXPECT_FLOAT_EQ(timer.elapsed, 50);
    timer.incrementTimer(0.5f);
    EXPECT_EQ(timer.timeRemainingString(), "00:00:50") << "49.5 s rounds half to even";
}

TEST_F(LocalizedTimeText, ShortCountdownChangesItsLongTextOncePerMinute) {
    TTimer timer(2 * 3600, 0); // 2 h left
    EXPECT_EQ(timer.timeRemainingStringShortFormat(), "2h 0m");
    timer.incrementTimer(59);
    EXPECT_EQ(timer.timeRemainingStringShortFormat(), "2h 0m") << "reused for less than a minute";
    timer.incrementTimer(61);
    EXPECT_EQ(timer.timeRemainingStringShortFormat(), "1h 58m");
    timer.reset();
    EXPECT_EQ(timer.timeRemainingStringShortFormat(), "2h 0m")
        << "a countdown that went up shows its time at once";
    timer.forceElapsedToPercent(1);
    timer.incrementTimer(-100);
    EXPECT_EQ(timer.timeRemainingStringShortFormat(), "1:40") << "below ten minutes the clock form";
}

TEST(Timer, ConversionsOfHugeOrBrokenValuesStayInRange) {
    EXPECT_EQ(TTimer::truncateSeconds(std::numeric_limits<double>::infinity()), INT_MAX);
    EXPECT_EQ(TTimer::truncateSeconds(-1e300), INT_MIN);
    EXPECT_EQ(TTimer::truncateSeconds(std::nan("")), 0);
    EXPECT_EQ(TTimer::roundSeconds(2.5), 2);
    EXPECT_EQ(TTimer::roundSeconds(3.5), 4);
    TTimer timer(3e9f, 0);
    EXPECT_NO_FATAL_FAILURE(timer.timeRemainingString());
    EXPECT_EQ(TTimer::secondsToString(INT_MAX, true), "596523:14:07");
}

} // namespace
