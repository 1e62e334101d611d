#pragma once
// The game's clock: three running totals (game time, real time, session time), the stamps in the
// player state that let the next return be tested and credited, the refusal of a return whose
// device clock was wound back, the catch-up of time spent away, and the pacing questions of the
// rest of the game (interstitials, daily markers, tomorrow's reminder, "how long ago").
//
// Game time follows the engine's scaled frame time; real time, session time, the stamp period and
// the sequencing period follow unscaled time, so slow motion or a stopped game never skews what
// is measured in real time. Totals are 64-bit.
//
// Every time of day comes from timeNow(): network-corrected UTC while network time is valid,
// else the device's UTC. Main thread only.

#include "engine/core/Handle.h"
#include "foundation/boot/BootableComponent.h"
#include "foundation/helpers/DateTime.h"
#include "state/clock/ISequenceable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TTimer;

class TimeController : public BootableComponent {
public:
    // The trusted time, when known. Unset: the network time of CloudTime.
    struct NetworkTime {
        std::function<bool()> isReady;
        std::function<DateTime()> utcTime;
    };
    static void setNetworkTime(NetworkTime source);

    static TimeController* instance();

    void bootstrap(Completion completion) override;
    void bootstrapDidComplete(Completion completion) override;

    static DateTime timeNow();
    static bool timeIsOnline();

    int64_t elapsedGameSeconds() const;
    int64_t elapsedRealSeconds() const;
    int64_t elapsedSessionSeconds() const;
    float elapsedGameMinutes() const { return static_cast<float>(totalElapsedGameTime) / 60.0f; }
    float elapsedRealMinutes() const { return static_cast<float>(totalElapsedRealTime) / 60.0f; }
    float elapsedSessionMinutes() const { return static_cast<float>(totalElapsedSessionTime) / 60.0f; }
    double secondsAway() const { return static_cast<double>(timeAwayMillis) / 1000.0; }

    static bool shouldShowInterstitial();
    static void didShowInterstitial();
    static void resetInterstitialCooldown();

    static int GetTodayInt();
    static bool shouldShowDailyRewardPanel();
    static bool shouldShowDailyChallenge();
    static void didShowDailyRewardPanel();
    static void didCompleteDailyChallenge();

    static DateTime notificationTimeTomorrow();

    static std::string howLongAgo(std::string_view rawTimestamp);
    static std::string howLongAgo(int64_t spanMillis);

    void prepareForPause();
    void appDidReturnFromPause();
    void whileYouWereAway(int64_t spanMillis);
    void startAwaySimulation(double totalSeconds);
    void incrementAwayTime(double secondsAway);
    void resertSessionStats();

    static void registerSequence(ISequenceable* theItem);
    static void deregisterSequence(ISequenceable* theItem);
    static void startTimer(TTimer* theTimer);
    static void endTimer(TTimer* theTimer);
    void sequenceItem(ISequenceable* theItem);
    void sequenceNextItem();
    void sequenceAllItems();
    void sequenceAllSimulationItems();
    void incrementAllTimers(float seconds);
    void incrementAllTimers(int hours, int minutes, int seconds);
    void incrementAllSimulationTimers(float seconds);
    void resetSimulationMarker(bool needToSimulate);

    // The per-frame step with explicit frame times (the late pass calls it with the frame's).
    void advance(float scaledSeconds, float realSeconds);

    // "[-][d.]hh:mm:ss[.fffffff]"
    static std::string formatSpan(int64_t spanMillis);

    double totalElapsedGameTime = 0;
    double totalElapsedRealTime = 0;
    double totalElapsedSessionTime = 0;
    bool doIncrement = false;
    float timestampCountdown = 45;
    float sequenceCountdown = 1;
    int sequenceIndex = 0;
    DateTime now;
    int64_t timeAwayMillis = 0;
    std::vector<TTimer*> allTimers;
    std::vector<ISequenceable*> allSequencedItems;
    bool needsSimulation = true;
    std::vector<TTimer*> timersToSimulate;
    std::vector<ISequenceable*> sequencesToSimulate;
    bool firstTime = true;

protected:
    void lateUpdate() override;
    void onDestroy() override;

    // The device's own UTC at the last stamp (milliseconds, as text): what the device clock saw
    // pass is held against the network's idea of the time away.
    static constexpr std::string_view deviceStampKey = "tcdev";

private:
    void saveTimeStamps();
    void capAwayByTheDeviceClock();
    void firstRegistration();
};
