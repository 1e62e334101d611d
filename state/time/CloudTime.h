#pragma once
// A trusted current time. Time servers are asked by NTP on a short-lived background thread, with
// an HTTP endpoint answering Unix seconds as the last resort; the answer becomes a whole-second
// offset from the device's UTC clock. The game never waits for it: the boot step completes at
// once and the clock works on device time until an answer arrives.
//
// Threads: everything runs on the main thread except the NTP exchange and its outcome. The
// outcome reaches the main thread through a slot under a lock and is applied on the next frame.
// Lock order: isReadyLocker first; while holding it a thread may take any one of the other three.

#include "foundation/boot/BootableComponent.h"
#include "foundation/helpers/DateTime.h"

#include "engine/core/Routine.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CloudTime : public BootableComponent {
public:
    using CloudTimeCallback = std::function<void()>;

    // Run on the main thread after a new offset has been applied.
    static CloudTimeCallback CloudTimeHasUpdatedDelegate;

    // The component on the object named "CloudTime" (made, and kept across scene loads, when the
    // scenes have none); none without an engine.
    static CloudTime* instance();
    // True once a server answered in this run; otherwise starts the next attempt when one is due.
    static bool IsReady();
    // Device UTC plus the network offset plus the correction for device-clock changes since boot.
    static DateTime UtcTime();

    void bootstrap(Completion complete) override;
    void _bootstrap(std::vector<std::optional<std::string>> ntpServerList, std::string fallbackHttpEndpoint);
    void checkCloudTime();
    void resetCloudTime();

    void update() override;
    void onDisable() override;

    static DateTime epoc() { return DateTime::epoch(); }
    static int64_t systemUnixTimestamp();
    // The time the HTTP fallback's body names, in milliseconds since 1970; none when it names no
    // plausible time.
    static std::optional<int64_t> fallbackReplyMillis(std::string_view body);

    // Settings of one attempt. The receive and send time-outs of an NTP exchange; the time-out of
    // the HTTP fallback.
    int ntpTimeoutMillis = 6000;
    double httpTimeoutSeconds = 10.0;

    // Read-outs for diagnostics and tests.
    const std::vector<std::optional<std::string>>& serverList() const { return CloudTimeNTPServerList; }
    const std::string& fallbackEndpoint() const { return CloudTimeHTTPFallbackEndpoint; }
    int64_t timeOffset() const { return ntpTimeOffset; }
    int64_t systemOffset() const { return systemTimeOffset; }
    int currentTryCount() const { return tryCount; }
    bool hasBootedUp() const { return hasBooted; }
    bool isChecking() const;
    int64_t retryCooldownSecond() const;
    int cooldownValue() const;

    // A server that asked not to be asked (a kiss-of-death): DENY and RSTR for the rest of the
    // run, RATE until a wait that doubles with each RATE has passed.
    struct ServerBar {
        bool denied = false;
        int64_t notBeforeSecond = 0;
        int64_t rateWaitSeconds = 0;
    };
    static constexpr int64_t kFirstRateWaitSeconds = 64;
    static constexpr int64_t kLongestRateWaitSeconds = 36 * 3600;
    // Why the server is not to be asked now, or empty.
    std::string whyNotAsking(const std::string& server) const;

private:
    // What the attempt threads share with the main thread; they keep it alive themselves, so an
    // attempt that outlives the component touches nothing that is gone.
    struct Shared {
        std::recursive_mutex isReadyLocker;
        std::recursive_mutex shouldRetryLocker;
        std::recursive_mutex cooldownLocker;
        std::recursive_mutex ntpTimeOffsetThreadedLocker;
        bool timeIsReady = false;
        bool isCurrentlyChecking = false;
        bool shouldRetry = false;
        std::optional<int64_t> ntpTimeOffsetThreaded;
        std::atomic<int64_t> retryCooldown{0};
        int fibonacciCooldownOne = 1;
        int fibonacciCooldownTwo = 1;
        // Lines for the engine log, written by the main thread in its next frame.
        std::mutex logLocker;
        std::vector<std::string> pendingErrors;
        // Servers that sent a kiss-of-death, by address. Taken alone, never with another lock.
        std::mutex barLocker;
        std::map<std::string, ServerBar, std::less<>> bars;

        int CooldownGetValue() const { return fibonacciCooldownOne + fibonacciCooldownTwo; }
        void CooldownIncrement();
        void CooldownReset() { fibonacciCooldownOne = fibonacciCooldownTwo = 1; }
    };

    void UpdateNetworkTimeOffset();
    static void noteKissOfDeath(Shared& shared, const std::string& server, const std::string& code);
    engine::Routine lastResort();
    static void checkTimeDidSucceed(Shared& shared, DateTime networkDateTime, DateTime cachedTime);
    static void checkTimeDidFail(Shared& shared, int tryCountOfAttempt);
    void SetNewNTPTime(int64_t newNTPOffset);
    void UpdateSystemOffsetIfRequired();
    void writePendingLogLines();

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::vector<std::optional<std::string>> CloudTimeNTPServerList;
    std::string CloudTimeHTTPFallbackEndpoint;
    std::string ntpServerAddress;
    int64_t ntpTimeOffset = 0;
    int64_t systemTimeOffset = 0;
    int64_t systemTimeWhenBooted = 0;
    int64_t theLastFrameCountThatSystemOffsetWasUpdatedOn = -1;
    DateTime cachedTime;
    int tryCount = 0;
    bool hasBooted = false;
    bool shouldPostNotification = false;
    bool fallbackRunning = false;
};
