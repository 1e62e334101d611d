/*
 * Keeps the game's clock: it totals game, real and session time, drives timers and sequenced
 * items, and paces interstitials and daily panels. After bootstrapDidComplete loads the saved
 * totals, lateUpdate feeds advance on each frame, which also writes time stamps to the player
 * state at intervals. On return from a pause those stamps are compared with the current time to
 * decide how much time away to credit. The current time comes from the network source when it is
 * ready and from the device clock otherwise. The static methods reach the one scene object through
 * instance() and have to cope with it being absent.
 */
#include "state/clock/TimeController.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/timetext/LocalizedTextHook.h"
#include "foundation/timetext/TTimer.h"
#include "foundation/timing/AnimationHelper.h"
#include "state/bus/StateMessages.h"
#include "state/clock/LocalCalendar.h"
#include "state/store/GameStateController.h"
#include "state/time/BuildDate.h"
#include "state/time/CloudTime.h"
#include "state/time/DeviceClock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// A handle rather than a pointer, so a destroyed clock reads as null and instance() searches
// again.
engine::Handle<TimeController>& cachedInstance() {
    static engine::Handle<TimeController> handle;
    return handle;
}

TimeController::NetworkTime& networkTime() {
    static TimeController::NetworkTime source;
    return source;
}

// The replacement source is optional per function: an unset isReady or utcTime falls back to
// CloudTime on its own, so a source that should fully replace it has to set both.
bool networkTimeIsReady() {
    if (networkTime().isReady) return networkTime().isReady();
    return CloudTime::IsReady();
}

DateTime networkUtcTime() {
    if (networkTime().utcTime) return networkTime().utcTime();
    return CloudTime::UtcTime();
}

// Whole numbers with "," between thousands, as the invariant culture writes them.
std::string groupThousands(const std::string& digits) {
    // A leading minus is copied first and left out of the grouping. In "-123456" the comma goes in
    // where 3 digits remain, giving "-123,456"; the test i > first prevents "-,123,456".
    const size_t first = !digits.empty() && digits.front() == '-' ? 1 : 0;
    std::string out(digits, 0, first);
    for (size_t i = first; i < digits.size(); ++i) {
        if (i > first && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Works on whole tenths: 1234.56 rounds to 12346 tenths and prints as "1,234.6". The sign is taken
// from the rounded value, so -0.04 prints as "0.0" without a minus.
std::string fixedOneDecimal(double value) {
    const double rounded = std::round(value * 10.0) / 10.0;
    const auto tenths = static_cast<int64_t>(std::llround(std::fabs(rounded) * 10.0));
    std::string text = groupThousands(std::to_string(tenths / 10)) + "." + std::to_string(tenths % 10);
    return rounded < 0 ? "-" + text : text;
}

std::string wholeNumber(double value) {
    return groupThousands(std::to_string(std::llround(value)));
}

// Converting a double that int64_t can't hold is undefined behaviour, so NaN and infinities become
// 0 and huge values stop at the limits. 9.2e18 lies just under the int64_t maximum of about
// 9.22e18.
int64_t wholeSeconds(double seconds) {
    if (!std::isfinite(seconds)) return 0;
    if (seconds >= 9.2e18) return INT64_MAX;
    if (seconds <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(seconds); // toward zero
}

// Saturates instead of wrapping: 3e9 seconds becomes 2147483647.
int tickValue(double seconds) {
    const int64_t whole = wholeSeconds(seconds);
    return static_cast<int>(std::clamp<int64_t>(whole, INT32_MIN, INT32_MAX));
}

} // namespace

// ---- finding the clock ----------------------------------------------------------------------

void TimeController::setNetworkTime(NetworkTime source) {
    networkTime() = std::move(source);
}

// Searches the scene only while no live clock is cached. A failed search is not remembered, so
// each later call searches and logs again until a clock exists.
TimeController* TimeController::instance() {
    if (TimeController* cached = cachedInstance().get()) return cached;
    TimeController* found = engine::findObjectOfType<TimeController>();
    cachedInstance() = found;
    if (found == nullptr)
        TDebug::LogError(
            "[TimeController] Could not locate a TimeController object. You have to have exactly one "
            "TimeController in the scene.");
    return found;
}

// ---- boot -----------------------------------------------------------------------------------

void TimeController::bootstrap(Completion completion) {
    needsCompletion = true;
    // The store's date-time readers default to this clock's time.
    GameStateController::setClock([] { return TimeController::timeNow(); });
    // Runs after the clock is handed to the store, so that code started by the completion can
    // already read dates with this clock's default.
    if (completion) completion();
}

// Opens the gate that advance checks. Until then advance does nothing, which keeps its periodic
// save from writing zeros over the stored totals before they are read here. Session time is not
// stored and starts from 0.
void TimeController::bootstrapDidComplete(Completion completion) {
    doIncrement = true;
    totalElapsedGameTime = GameStateController::playerDoubleForKey("tce", 0);
    totalElapsedRealTime = GameStateController::playerDoubleForKey("tcre", 0);
    totalElapsedSessionTime = 0;
    AnimationHelper::playOnNextFrame(this, std::move(completion));
}

void TimeController::onDestroy() {
    // Clears the cache only if it points here, so destroying a spare clock leaves the one in use
    // alone.
    if (cachedInstance().get() == this) cachedInstance() = nullptr;
}

// ---- time -----------------------------------------------------------------------------------

DateTime TimeController::timeNow() {
    return networkTimeIsReady() ? networkUtcTime() : DeviceClock::utcNow();
}

bool TimeController::timeIsOnline() {
    return networkTimeIsReady();
}

int64_t TimeController::elapsedGameSeconds() const {
    return wholeSeconds(totalElapsedGameTime);
}
int64_t TimeController::elapsedRealSeconds() const {
    return wholeSeconds(totalElapsedRealTime);
}
int64_t TimeController::elapsedSessionSeconds() const {
    return wholeSeconds(totalElapsedSessionTime);
}

void TimeController::lateUpdate() {
    if (!doIncrement) return;
    advance(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void TimeController::advance(float scaledSeconds, float realSeconds) {
    if (!doIncrement) return;
    // Walks a copy, because a startTimer or endTimer called from within incrementTimer would
    // change allTimers and invalidate the iteration.
    for (TTimer* timer : std::vector<TTimer*>(allTimers))
        timer->incrementTimer(scaledSeconds);
    // Game time follows the scaled delta, while real and session time follow the unscaled one; a
    // game slowed to half speed gains 1 game second for every 2 real ones.
    totalElapsedGameTime += scaledSeconds;
    totalElapsedRealTime += realSeconds;
    totalElapsedSessionTime += realSeconds;
    timestampCountdown -= realSeconds;
    if (timestampCountdown < 0) {
        timestampCountdown = 15;
        saveTimeStamps();
    }
    sequenceCountdown -= realSeconds;
    if (sequenceCountdown < 0) sequenceNextItem();
}

// "tclkg" moves only on network time, while "ts1" and the raw device stamp are written on every
// call. appDidReturnFromPause relies on that difference to notice a clock set back. Totals are
// stored as whole seconds, so 90.7 is saved as "90".
void TimeController::saveTimeStamps() {
    now = timeNow();
    if (timeIsOnline()) {
        GameStateController::setPlayerBoolForKey("tcwo", false);
        GameStateController::setPlayerDateTimeForKey("tclkg", now);
    } else {
        TDebug::LogGreen("[TimeController] We are offline, relying on system time");
        GameStateController::setPlayerBoolForKey("tcwo", true);
    }
    GameStateController::setPlayerDateTimeForKey("ts1", now);
    GameStateController::setPlayerStringForKey(deviceStampKey, std::to_string(DeviceClock::utcNowMillis()));
    GameStateController::setPlayerStringForKey("tce", std::to_string(wholeSeconds(totalElapsedGameTime)));
    GameStateController::setPlayerStringForKey("tcre", std::to_string(wholeSeconds(totalElapsedRealTime)));
}

// ---- leaving and returning ------------------------------------------------------------------

void TimeController::prepareForPause() {
    saveTimeStamps();
}

void TimeController::appDidReturnFromPause() {
    // Without a stamp ever taken on network time there is nothing to hold the device clock
    // against, so the wind-back test below has no evidence and stays out of the way.
    const bool haveKnownGood = GameStateController::playerKeyExists("tclkg");
    const DateTime lkg = haveKnownGood ? GameStateController::playerDateTimeForKey("tclkg") : DateTime{};
    const DateTime ts1 = GameStateController::playerDateTimeForKey("ts1");
    now = timeNow();
    timeAwayMillis = now.unixMillis - ts1.unixMillis;
    // Runs before the tests below, since it may shorten the span they credit. A negative span
    // passes through it unchanged.
    capAwayByTheDeviceClock();

    bool rewound = false;
    // A negative span counts as a rewind only on network time. Offline it still goes to
    // whileYouWereAway, where the simulation loop has no chunks to run for it.
    if (timeAwayMillis < 0 && timeIsOnline()) {
        TDebug::LogOrange("[TimeController] SHENANEGANS! time was rewound and therefore shenanigans.");
        rewound = true;
    }
    // An online save gives both stamps the same moment, so "tclkg" can be later only if a
    // following offline save read an earlier clock. With 12:00 saved online and then 09:00
    // offline, returning at 15:00 credits nothing, where "ts1" alone would give 6 hours.
    if (haveKnownGood && lkg > ts1) {
        TDebug::LogOrange(
            "[TimeController] SHENANEGANS! we are setting our clock back in preparation of a forward "
            "wind and therefore shenanigans.");
        return;
    }
    if (!rewound) whileYouWereAway(timeAwayMillis);
}

void TimeController::capAwayByTheDeviceClock() {
    // A network answer far ahead (a server gone wrong, or one that wants to hand out years) is
    // caught when the device clock, itself plausible, saw much less time pass since the last
    // stamp: the away span is then what the device saw, never more. Small disagreements are the
    // device clock's drift and leave the network's span alone.
    if (timeAwayMillis <= 0) return;
    const std::optional<std::string> stamp = GameStateController::playerStringForKey(deviceStampKey);
    if (!stamp) return;
    int64_t stampMillis = 0;
    const auto [end, error] = std::from_chars(stamp->data(), stamp->data() + stamp->size(), stampMillis);
    // The whole text must be a number; trailing characters or an overflow leave the network's span
    // as it is, just like a missing stamp.
    if (error != std::errc() || end != stamp->data() + stamp->size()) return;
    const int64_t deviceNow = DeviceClock::utcNowMillis();
    if (!builddate::whyImplausible(deviceNow).empty()) return; // a device clock that can't be right
    const int64_t deviceAway = deviceNow - stampMillis;
    constexpr int64_t kDriftMillis = 86'400'000;
    // One day of disagreement is tolerated. With 30 hours by the network and 10 by the device the
    // gap is 20 hours and the 30 stand; with 400 days against 2 hours the span is cut to 2 hours.
    if (timeAwayMillis - deviceAway <= kDriftMillis) return;
    // A device clock set back since the stamp gives a negative span, which is credited as 0.
    const int64_t capped = std::max<int64_t>(0, deviceAway);
    TDebug::LogWarning("[TimeController] The network time says " + formatSpan(timeAwayMillis) +
                       " away but the device clock only " + formatSpan(deviceAway) + "; crediting " +
                       formatSpan(capped));
    timeAwayMillis = capped;
}

void TimeController::whileYouWereAway(int64_t spanMillis) {
    TDebug::LogBlue("[TimeController] whileYouWereAway: " + formatSpan(spanMillis));
    startAwaySimulation(static_cast<double>(spanMillis) / 1000.0);
}

// Splits the time away into growing chunks, each the sum of the two before it: 10, 20, 30, 50, 80,
// 130 and so on. A long absence therefore takes few steps, and the last one is cut to what is
// left: 100 seconds run as 10, 20, 30 and 40.
void TimeController::startAwaySimulation(double totalSeconds) {
    double remaining = totalSeconds;
    double chunk = 10, next = 20;
    while (remaining > 0) {
        incrementAwayTime(remaining <= chunk ? remaining : chunk);
        remaining -= chunk;
        const double later = chunk + next;
        chunk = next;
        next = later;
    }
    resetSimulationMarker(false);
}

// Adds to real time but not to game time. A chunk above 120 seconds starts a new session instead
// of extending it. For 400 seconds away the chunks up to 80 extend the session, the 130 resets it,
// and the remaining 80 count towards the new one.
void TimeController::incrementAwayTime(double secondsAway) {
    totalElapsedRealTime += secondsAway;
    if (secondsAway > 120)
        resertSessionStats();
    else
        totalElapsedSessionTime += secondsAway;
}

void TimeController::resertSessionStats() {
    totalElapsedSessionTime = 0;
    NotificationServer::instance().postNotification(kResetSessionStats);
}

// Writes days only when there are any, and the fraction with seven digits: 93784005 ms gives
// "1.02:03:04.0050000". The magnitude is taken in unsigned arithmetic because negating INT64_MIN
// as a signed value would overflow.
std::string TimeController::formatSpan(int64_t spanMillis) {
    const bool negative = spanMillis < 0;
    const uint64_t total =
        negative ? 0 - static_cast<uint64_t>(spanMillis) : static_cast<uint64_t>(spanMillis);
    const uint64_t millis = total % 1000, seconds = total / 1000;
    const uint64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60,
                   secs = seconds % 60;
    char buffer[64];
    std::string out = negative ? "-" : "";
    if (days > 0) out += std::to_string(days) + ".";
    std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(hours),
                  static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(secs));
    out += buffer;
    if (millis > 0) {
        std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(millis * 10000));
        out += buffer;
    }
    return out;
}

// ---- pacing ---------------------------------------------------------------------------------

bool TimeController::shouldShowInterstitial() {
    TDebug::LogGreen("SHOULD SHOW?");
    // The lock doubles as a first-call marker: the first request ever starts the cooldown, sets
    // the lock and shows nothing.
    if (!GameStateController::itemIsUnlocked(GameStateLocks::interstitials)) {
        didShowInterstitial();
        GameStateController::unlockItem(GameStateLocks::interstitials);
        return false;
    }
    TimeController* clock = instance();
    if (clock == nullptr) return false;
    // Two waits must both be over: the grace period in session minutes, then the interval in game
    // minutes since the last showing. Time credited for an absence does not shorten the interval,
    // because incrementAwayTime leaves game time alone.
    if (clock->elapsedSessionMinutes() <
        EnvironmentController::floatForKey("interstitial minutes boot grace period"))
        return false;
    const float last = GameStateController::playerFloatForKey("tc_interstitial_lastshown_gametime", 0);
    return clock->elapsedGameMinutes() - last >=
           EnvironmentController::floatForKey("interstitial minutes interval");
}

// Without a clock the game-time mark is stored as 0, so the interval then counts from the start of
// game time.
void TimeController::didShowInterstitial() {
    GameStateController::setPlayerDateTimeForKey("tc_interstitial_lastshown_datetime", timeNow());
    TimeController* clock = instance();
    GameStateController::setPlayerFloatForKey("tc_interstitial_lastshown_gametime",
                                              clock != nullptr ? clock->elapsedGameMinutes() : 0.0f);
}

void TimeController::resetInterstitialCooldown() {
    didShowInterstitial();
}

int TimeController::GetTodayInt() {
    return LocalCalendar::dateNumber(timeNow());
}

// The default of 0 is below any real date number, so a player with no record is due. With 20240306
// stored, a clock moved back to 20240305 does not make the panel due again.
bool TimeController::shouldShowDailyRewardPanel() {
    return GameStateController::playerIntForKey("tcdailylastshown", 0) < GetTodayInt();
}

bool TimeController::shouldShowDailyChallenge() {
    return GameStateController::playerIntForKey("tcchalllastshown", 0) < GetTodayInt();
}

void TimeController::didShowDailyRewardPanel() {
    const int today = GetTodayInt();
    TDebug::LogGreen("[TimeController] TODAY: " + std::to_string(today));
    GameStateController::setPlayerIntForKey("tcdailylastshown", today);
}

void TimeController::didCompleteDailyChallenge() {
    const int today = GetTodayInt();
    TDebug::LogGreen("[TimeController] TODAY: " + std::to_string(today));
    GameStateController::setPlayerIntForKey("tcchalllastshown", today);
}

// Reads the device clock rather than timeNow(). On the last day of a month today.day + 1 runs past
// its end, which localMidnight accepts. The random hour is added as seconds, 11 being 39600.
DateTime TimeController::notificationTimeTomorrow() {
    const LocalCalendar::Date today = LocalCalendar::localDate(DeviceClock::utcNow());
    const int hour = engine::Random::range(11, 17);
    return LocalCalendar::localMidnight(today.year, today.month, today.day + 1)
        .addSeconds(int64_t{hour} * 3600);
}

std::string TimeController::howLongAgo(std::string_view rawTimestamp) {
    const std::optional<DateTime> then = DateTime::parseInvariant(rawTimestamp);
    if (!then) {
        TDebug::LogWarning("[TimeController] Could not parse time format: " + std::string(rawTimestamp));
        return LocalizedTextHook::stringForKey("time_ago_unknown");
    }
    return howLongAgo(timeNow().unixMillis - then->unixMillis);
}

// Both limits are exclusive. Exactly 90 minutes is 1.5 hours and still reads as 90 minutes, while
// 96 minutes reads as 1.6 hours. Exactly one minute, anything shorter and negative spans get the
// short text.
std::string TimeController::howLongAgo(int64_t spanMillis) {
    const double hours = static_cast<double>(spanMillis) / 3600000.0;
    const double minutes = static_cast<double>(spanMillis) / 60000.0;
    if (hours > 1.5)
        return LocalizedTextHook::fill(LocalizedTextHook::stringForKey("time_hours_ago"), "<1>",
                                       fixedOneDecimal(hours));
    if (minutes > 1)
        return LocalizedTextHook::fill(LocalizedTextHook::stringForKey("time_minutes_ago"), "<1>",
                                       wholeNumber(minutes));
    return LocalizedTextHook::stringForKey("time_ago_short");
}

// ---- sequencing and timers ------------------------------------------------------------------

void TimeController::firstRegistration() {
    // Empties both lists once, ahead of the first entry. The register methods call it before they
    // add anything; called afterwards, it would wipe the new entry.
    if (!firstTime) return;
    firstTime = false;
    allTimers.clear();
    allSequencedItems.clear();
}

// A repeated registration is ignored. A new item gets its ticks at once, unless a simulation is
// pending; then it waits in sequencesToSimulate for sequenceAllSimulationItems.
void TimeController::registerSequence(ISequenceable* theItem) {
    TimeController* clock = instance();
    if (clock == nullptr) return;
    clock->firstRegistration();
    auto& items = clock->allSequencedItems;
    if (std::find(items.begin(), items.end(), theItem) != items.end()) return;
    items.push_back(theItem);
    if (clock->needsSimulation)
        clock->sequencesToSimulate.push_back(theItem);
    else
        clock->sequenceItem(theItem);
}

// The lists hold raw pointers, so an item has to leave both of them before it is destroyed, or a
// later pass would call into freed memory.
void TimeController::deregisterSequence(ISequenceable* theItem) {
    if (TimeController* clock = instance()) {
        std::erase(clock->allSequencedItems, theItem);
        std::erase(clock->sequencesToSimulate, theItem);
    }
}

void TimeController::startTimer(TTimer* theTimer) {
    TimeController* clock = instance();
    if (clock == nullptr || theTimer == nullptr) return;
    clock->firstRegistration();
    auto& timers = clock->allTimers;
    if (std::find(timers.begin(), timers.end(), theTimer) != timers.end()) return;
    timers.push_back(theTimer);
    // The timer is now in both lists, so incrementAllSimulationTimers can advance the newly
    // started ones without touching the others.
    if (clock->needsSimulation) clock->timersToSimulate.push_back(theTimer);
    theTimer->timerIsActive = true;
}

// Clears the flag even when no clock exists, so a timer ended during shutdown doesn't stay marked
// as active.
void TimeController::endTimer(TTimer* theTimer) {
    if (theTimer == nullptr) return;
    theTimer->timerIsActive = false;
    if (TimeController* clock = instance()) {
        std::erase(clock->allTimers, theTimer);
        std::erase(clock->timersToSimulate, theTimer);
    }
}

void TimeController::sequenceItem(ISequenceable* theItem) {
    if (theItem == nullptr) {
        TDebug::LogError("[TimeController] I have a null sequence item! this seems bad");
        return;
    }
    // Hands over the running total, not the time since the last call, so an item that missed turns
    // still gets the right value.
    theItem->setTicks(tickValue(theItem->requiresRealTime() ? totalElapsedRealTime : totalElapsedGameTime));
}

void TimeController::sequenceNextItem() {
    sequenceCountdown = 5;
    if (allSequencedItems.empty()) return;
    // Spreads the items over about 5 seconds: with 4 of them one is ticked every 1.25 seconds. The
    // wrap test on the next line also brings the index back into range after items have been
    // removed.
    sequenceCountdown = 5.0f / static_cast<float>(allSequencedItems.size());
    if (++sequenceIndex >= static_cast<int>(allSequencedItems.size())) sequenceIndex = 0;
    sequenceItem(allSequencedItems[static_cast<size_t>(sequenceIndex)]);
}

void TimeController::sequenceAllItems() {
    for (ISequenceable* item : std::vector<ISequenceable*>(allSequencedItems))
        sequenceItem(item);
}

void TimeController::sequenceAllSimulationItems() {
    for (ISequenceable* item : std::vector<ISequenceable*>(sequencesToSimulate))
        sequenceItem(item);
}

void TimeController::incrementAllTimers(float seconds) {
    for (TTimer* timer : std::vector<TTimer*>(allTimers))
        timer->incrementTimer(seconds);
    // Game time moves along with the timers, so items sequenced on it see the same jump.
    totalElapsedGameTime += seconds;
}

void TimeController::incrementAllTimers(int hours, int minutes, int seconds) {
    incrementAllTimers(static_cast<float>(hours * 3600.0 + minutes * 60.0 + seconds));
}

void TimeController::incrementAllSimulationTimers(float seconds) {
    for (TTimer* timer : std::vector<TTimer*>(timersToSimulate))
        timer->incrementTimer(seconds);
    totalElapsedGameTime += seconds;
}

// Only the pending queues are emptied; timers and items stay registered in the main lists and keep
// running.
void TimeController::resetSimulationMarker(bool needToSimulate) {
    needsSimulation = needToSimulate;
    timersToSimulate.clear();
    sequencesToSimulate.clear();
}
