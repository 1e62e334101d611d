#pragma once
// A cyclic countdown: a duration in seconds, the time into the current cycle and the number of
// whole cycles completed, with a speed multiplier; and the clock texts of a number of seconds
// (HH:MM:SS, M:SS, MM:SS, HH:MM and the localised hours-and-minutes texts).
//
// The clock texts are written digit pair by digit pair into shared template buffers, and each
// timer keeps its last texts while their whole-second value is unchanged, so a countdown on
// screen builds a text once a second at most. The shared buffers make the formatters main-thread
// only.
//
// A timer without a positive duration never completes a cycle and reads 0 % and 0 s remaining.

#include <climits>
#include <string>

class TTimer {
public:
    TTimer(float seconds, float elapsedSeconds);
    virtual ~TTimer() = default;

    float duration = 0;
    float speedMultiplier = 1;
    float effectiveDuration = 0;
    float elapsed = 0;
    int timerDidCompleteCycles = 0;
    bool timerIsActive = false;

    void reset();
    void reset(float newDuration);
    void clearCompletedCycles() { timerDidCompleteCycles = 0; }
    float scaledDuration() const { return effectiveDuration; }
    // A multiplier that is not positive would make the cycle endless or backwards: it is refused
    // with a warning and the timer keeps its rate.
    void setSpeedMultiplier(float scaler);
    void forceElapsedToPercent(float percent) { elapsed = effectiveDuration * percent; }
    double cumulativeElapsed() const;

    virtual void incrementTimer(float deltaTime);

    float percentElapsed() const;
    float percentRemaining() const;
    float secondsRemaining() const;

    std::string elapsedTimeString();
    std::string timeRemainingString();
    std::string timeRemainingStringShortFormat();

    // Formatters; s is a whole number of seconds, hours count whole days as 24 h each.
    static std::string secondsToString(float intervalSeconds, bool showHours);
    static std::string secondsToString(int intervalSeconds, bool showHours);
    static std::string secondsToMinutesAndSecondsString(int intervalSeconds);
    static std::string secondsToMinutesString(int intervalSeconds);
    static std::string secondsToTextString(int intervalSeconds);
    static std::string zeroTime(bool showHours);

    // Rounded to the nearest whole second (halves to even), clamped to the int range.
    static int roundSeconds(double seconds);
    // Truncated toward zero, clamped to the int range (NaN reads as 0).
    static int truncateSeconds(double seconds);

private:
    int cachedElapsedTime = INT_MIN;
    std::string cachedElapsedString;
    int cachedRemainingTime = INT_MIN;
    std::string cachedRemainingString;
    int cachedRemainingShortTime = INT_MIN;
    bool cachedShortIsText = false;
    std::string cachedRemainingStringShortFormat;
};
