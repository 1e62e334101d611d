/*
 * Advances a countdown cycle by cycle and turns second counts into clock or localised texts.
 * incrementTimer moves elapsed and folds it back at effectiveDuration; the percentages and the
 * seconds remaining are derived from those two fields on demand. The text methods first reduce the
 * time to a whole second, compare it with the cached one and call a static formatter only when a
 * new text is due. The formatters split the seconds, then fill shared buffers or pass a key to
 * LocalizedTextHook.
 */
#include "foundation/timetext/TTimer.h"

#include "foundation/log/TDebug.h"
#include "foundation/timetext/LocalizedTextHook.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Split {
    int hours, minutes, seconds;
};

Split split(int s) {
    return {s / 3600, (s % 3600) / 60, s % 60};
}

// Built once, on first use: entry 7 is "07" and entry 42 is "42", so the formatters look digits up
// instead of computing them.
const std::array<std::string, 100>& timePairs() {
    static const std::array<std::string, 100> pairs = [] {
        std::array<std::string, 100> out;
        for (int i = 0; i < 100; ++i)
            out[i] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
        return out;
    }();
    return pairs;
}

// The value must not be negative, because the remainder is used as an index. Only the two digits
// starting at the given position change, so the colons of the template stay in place.
void writePair(std::string& buffer, size_t at, int value) {
    const std::string& pair = timePairs()[value % 100];
    buffer[at] = pair[0];
    buffer[at + 1] = pair[1];
}

std::string& timeString() {
    static std::string buffer = "00:00:00";
    return buffer;
}
std::string& timeMinutesString() {
    static std::string buffer = "00:00";
    return buffer;
}
std::string& timeMinutesShort() {
    static std::string buffer = "0:00";
    return buffer;
}

// Hundred hours and more: the hours in full, then two-digit minutes (and seconds).
std::string longHours(const Split& t, bool withSeconds) {
    std::string out = std::to_string(t.hours);
    out += ':';
    out += timePairs()[t.minutes];
    if (withSeconds) {
        out += ':';
        out += timePairs()[t.seconds];
    }
    return out;
}

// Returns a copy of the shared buffer, so the caller's text survives the next formatting call.
std::string twoFields(int first, int second) {
    std::string& buffer = timeMinutesString();
    writePair(buffer, 0, first);
    writePair(buffer, 3, second);
    return buffer;
}

} // namespace

TTimer::TTimer(float seconds, float elapsedSeconds)
    : duration(seconds), speedMultiplier(1), effectiveDuration(seconds), elapsed(elapsedSeconds) {
    // Folds a starting time longer than one cycle: 60 s with 150 s elapsed begins with 2 completed
    // cycles and 30 s into the third.
    incrementTimer(0);
}

void TTimer::reset() {
    elapsed = 0;
    effectiveDuration = duration / speedMultiplier;
    timerDidCompleteCycles = 0;
}

void TTimer::reset(float newDuration) {
    duration = newDuration;
    reset();
}

// Elapsed is not rescaled, so the percentage jumps with the rate: at 30 s of 100 s, a multiplier
// of 2 makes the cycle 50 s long and the timer goes from 30 % to 60 %. The negated test also
// catches NaN.
void TTimer::setSpeedMultiplier(float scaler) {
    if (!(scaler > 0) || !std::isfinite(scaler)) {
        TDebug::LogWarning("[TTimer] Ignoring a speed multiplier that is not positive: " +
                           std::to_string(scaler));
        return;
    }
    speedMultiplier = scaler;
    effectiveDuration = duration / scaler;
}

double TTimer::cumulativeElapsed() const {
    return static_cast<double>(timerDidCompleteCycles) * duration + elapsed;
}

void TTimer::incrementTimer(float deltaTime) {
    elapsed += deltaTime;
    if (!(effectiveDuration > 0) || elapsed < effectiveDuration) return;
    const double q = static_cast<double>(elapsed) / effectiveDuration;
    const double k = std::floor(q);
    const double cycles = static_cast<double>(timerDidCompleteCycles) + k;
    // The sum is formed in double and capped, because an int counter would overflow.
    timerDidCompleteCycles = cycles >= INT_MAX ? INT_MAX : static_cast<int>(cycles);
    elapsed = static_cast<float>((q - k) * effectiveDuration);
}

float TTimer::percentElapsed() const {
    if (!(effectiveDuration > 0)) return 0;
    // Elapsed can lie beyond the cycle until the next increment, for example after a higher
    // multiplier shortened it, so the result is capped at 1.
    return std::min(elapsed / effectiveDuration, 1.0f);
}

float TTimer::percentRemaining() const {
    if (!(effectiveDuration > 0)) return 0;
    return std::max(effectiveDuration - elapsed, 0.0f) / effectiveDuration;
}

float TTimer::secondsRemaining() const {
    if (!(effectiveDuration > 0)) return 0;
    return std::max(effectiveDuration - elapsed, 0.0f);
}

std::string TTimer::elapsedTimeString() {
    const float shown = std::clamp(elapsed, 0.0f, std::max(effectiveDuration, 0.0f));
    // Elapsed time truncates while remaining time rounds: 4.7 s elapsed reads as 4, but 4.7 s
    // remaining reads as 5.
    const int s = truncateSeconds(shown);
    if (s != cachedElapsedTime) {
        cachedElapsedTime = s;
        cachedElapsedString = secondsToString(s, true);
    }
    return cachedElapsedString;
}

std::string TTimer::timeRemainingString() {
    const int r = roundSeconds(secondsRemaining());
    if (r != cachedRemainingTime) {
        cachedRemainingTime = r;
        cachedRemainingString = secondsToString(r, true);
    }
    return cachedRemainingString;
}

// Above ten minutes the localised text is held for up to a minute: a text made at 1200 s is still
// returned at 1141 s and is rebuilt at 1140 s. The cached second stays at 1200 meanwhile, so the
// minute is measured from the last rebuild and not from the last call.
std::string TTimer::timeRemainingStringShortFormat() {
    const float x = secondsRemaining();
    const int r = roundSeconds(x);
    const bool asText = x >= 600;
    if (r == cachedRemainingShortTime && asText == cachedShortIsText) return cachedRemainingStringShortFormat;
    // The long text changes at most once a minute while the countdown runs down; a countdown
    // that went up (a reset) gets its new text at once.
    if (asText && cachedShortIsText && r < cachedRemainingShortTime && cachedRemainingShortTime - r < 60)
        return cachedRemainingStringShortFormat;
    cachedRemainingShortTime = r;
    cachedShortIsText = asText;
    cachedRemainingStringShortFormat = asText ? secondsToTextString(r) : secondsToString(r, false);
    return cachedRemainingStringShortFormat;
}

std::string TTimer::secondsToString(float intervalSeconds, bool showHours) {
    return secondsToString(truncateSeconds(intervalSeconds), showHours);
}

std::string TTimer::secondsToString(int intervalSeconds, bool showHours) {
    if (intervalSeconds <= 0) return zeroTime(showHours);
    const Split t = split(intervalSeconds);
    // The shared template has room for two hour digits only, so longer times build their own
    // string.
    if (t.hours >= 100) return longHours(t, true);
    if (showHours) {
        std::string& buffer = timeString();
        writePair(buffer, 0, t.hours);
        writePair(buffer, 3, t.minutes);
        writePair(buffer, 6, t.seconds);
        return buffer;
    }
    std::string& buffer = timeMinutesShort();
    buffer[0] = static_cast<char>('0' + t.minutes % 10);
    writePair(buffer, 2, t.seconds);
    return buffer;
}

std::string TTimer::secondsToMinutesAndSecondsString(int intervalSeconds) {
    if (intervalSeconds <= 0) return "00:00";
    const Split t = split(intervalSeconds);
    if (t.hours >= 100) return longHours(t, false);
    return twoFields(t.minutes, t.seconds);
}

// Any started first minute shows as "00:01", so a running time never reads as zero. Later minutes
// are cut off: 119 s is still "00:01" and 3660 s is "01:01".
std::string TTimer::secondsToMinutesString(int intervalSeconds) {
    if (intervalSeconds <= 0) return "00:00";
    if (intervalSeconds <= 60) return "00:01";
    const Split t = split(intervalSeconds);
    if (t.hours >= 100) return longHours(t, false);
    return twoFields(t.hours, t.minutes);
}

std::string TTimer::secondsToTextString(int intervalSeconds) {
    if (intervalSeconds <= 0) return "0:00";
    const Split t = split(intervalSeconds);
    if (t.hours >= 3) {
        // From three hours on, minutes are no longer shown, and 11 or more of them count as
        // another hour: 3 h 10 min reads as 3 and 3 h 11 min as 4.
        const int shownHours = t.hours + (t.minutes >= 11 ? 1 : 0);
        return LocalizedTextHook::fill(LocalizedTextHook::stringForKey("show_time_hours"), "<1>",
                                       std::to_string(shownHours));
    }
    if (t.hours >= 1) {
        std::string text = LocalizedTextHook::fill(LocalizedTextHook::stringForKey("show_time_hours_minutes"),
                                                   "<1>", std::to_string(t.hours));
        return LocalizedTextHook::fill(std::move(text), "<2>", std::to_string(t.minutes));
    }
    return LocalizedTextHook::fill(LocalizedTextHook::stringForKey("show_time_minutes"), "<1>",
                                   std::to_string(t.minutes));
}

std::string TTimer::zeroTime(bool showHours) {
    return showHours ? "00:00:00" : "0:00";
}

// Clamping comes before the cast, since converting a double outside the int range is undefined.
// With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int TTimer::roundSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    const double r = std::nearbyint(seconds);
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

int TTimer::truncateSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    const double t = std::trunc(seconds);
    if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(t);
}
