#include "state/time/CloudTime.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/helpers/ListExtensions.h"
#include "foundation/log/TDebug.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/NtpClient.h"
#include "state/time/BuildDate.h"
#include "state/time/DeviceClock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

CloudTime::CloudTimeCallback CloudTime::CloudTimeHasUpdatedDelegate = [] {};

namespace {

engine::Handle<CloudTime> g_instance;

// Seconds from 1970 that a network answer may sensibly name: 1970 to the year 9999 (the build's
// own window, checked after, is far tighter).
constexpr double kLatestPlausibleSeconds = 253402300799.0;

// A time answer is a number of seconds with perhaps a fraction and a line break; anything much
// longer is not one.
constexpr size_t kMaxTimeReplyBytes = 128;

} // namespace

void CloudTime::Shared::CooldownIncrement() {
    int next = fibonacciCooldownOne + fibonacciCooldownTwo;
    fibonacciCooldownOne = fibonacciCooldownTwo;
    // Grows past a day only after some thirty failed rounds; keep it from overflowing.
    fibonacciCooldownTwo = std::min(next, 1 << 24);
}

CloudTime* CloudTime::instance() {
    if (CloudTime* cached = g_instance.get()) return cached;
    if (engine::Engine::current() == nullptr) return nullptr;
    engine::GameObject* object = engine::GameObject::find("CloudTime");
    if (object == nullptr) object = engine::GameObject::create("CloudTime");
    CloudTime* component = object->getComponent<CloudTime>();
    if (component == nullptr) component = object->addComponent<CloudTime>();
    object->setDontDestroyOnLoad(true);
    g_instance = component;
    return component;
}

bool CloudTime::IsReady() {
    CloudTime* self = instance();
    if (self == nullptr) return false;
    std::lock_guard ready(self->shared->isReadyLocker);
    if (self->shared->timeIsReady) return true;
    self->checkCloudTime();
    return false;
}

DateTime CloudTime::UtcTime() {
    CloudTime* self = instance();
    if (self == nullptr) return DeviceClock::utcNow();
    self->UpdateSystemOffsetIfRequired();
    return DeviceClock::utcNow().addSeconds(self->ntpTimeOffset + self->systemTimeOffset);
}

int64_t CloudTime::systemUnixTimestamp() {
    // Truncated toward zero, like the device's own whole-second count.
    return DeviceClock::utcNowMillis() / 1000;
}

bool CloudTime::isChecking() const {
    std::lock_guard ready(shared->isReadyLocker);
    return shared->isCurrentlyChecking;
}

int64_t CloudTime::retryCooldownSecond() const {
    return shared->retryCooldown;
}

int CloudTime::cooldownValue() const {
    std::lock_guard cooldown(shared->cooldownLocker);
    return shared->CooldownGetValue();
}

void CloudTime::bootstrap(Completion complete) {
    std::vector<std::optional<std::string>> servers = {
        EnvironmentController::stringForKey("CloudTimeNTPServer1"),
        EnvironmentController::stringForKey("CloudTimeNTPServer2"),
        EnvironmentController::stringForKey("CloudTimeNTPServer3")};
    std::string endpoint = EnvironmentController::stringForKey("CloudTimeHTTPFallbackEndpoint").value_or("");
    _bootstrap(std::move(servers), std::move(endpoint));
    if (complete) complete();
}

void CloudTime::_bootstrap(std::vector<std::optional<std::string>> ntpServerList,
                           std::string fallbackHttpEndpoint) {
    TDebug::Log("[CloudTime] Starting CloudTime");
    CloudTimeNTPServerList = std::move(ntpServerList);
    CloudTimeHTTPFallbackEndpoint = std::move(fallbackHttpEndpoint);
    ListExtensions::Shuffle(CloudTimeNTPServerList);
    ntpTimeOffset = engine::PlayerPrefs::getInt("ntpTimeOffset", 0);
    // An offset kept from a wrong answer of an older version would be believed again at the next
    // answer's frame; a time it can't be is no offset.
    if (ntpTimeOffset != 0) {
        const int64_t restored = DeviceClock::utcNowMillis() + ntpTimeOffset * 1000;
        if (std::string why = builddate::whyImplausible(restored); !why.empty()) {
            engine::Log::warning("[CloudTime] Dropped the stored time offset of " +
                                 std::to_string(ntpTimeOffset) + " s: it makes the time " +
                                 builddate::utcText(restored) + ", " + why);
            ntpTimeOffset = 0;
            engine::PlayerPrefs::setInt("ntpTimeOffset", 0);
        }
    }
    systemTimeWhenBooted = systemUnixTimestamp() - DeviceClock::uptimeMillis() / 1000;
    systemTimeOffset = 0;
    tryCount = 0;
    shared->retryCooldown = systemUnixTimestamp();
    hasBooted = true;
    checkCloudTime();
}

void CloudTime::checkCloudTime() {
    if (!hasBooted) return;
    if (systemUnixTimestamp() < shared->retryCooldown) {
        std::lock_guard retry(shared->shouldRetryLocker);
        shared->shouldRetry = true;
        return;
    }
    {
        std::lock_guard ready(shared->isReadyLocker);
        if (shared->isCurrentlyChecking || shared->timeIsReady) return;
        shared->timeIsReady = false;
        shared->isCurrentlyChecking = true;
    }
    // A round asks the servers from the last entry to the first, then the HTTP fallback.
    --tryCount;
    if (tryCount < 0) tryCount = static_cast<int>(CloudTimeNTPServerList.size());
    // A server that asked not to be asked (now) is passed over at once.
    while (tryCount > 0) {
        const std::string server = CloudTimeNTPServerList[static_cast<size_t>(tryCount - 1)].value_or("");
        const std::string why = whyNotAsking(server);
        if (why.empty()) break;
        TDebug::Log("[CloudTime] Not asking " + server + ": " + why);
        --tryCount;
    }
    if (tryCount == 0) {
        fallbackRunning = true;
        engine::RoutineHandle started = startRoutine(lastResort());
        // A host that cannot run routines drops the routine unstarted.
        if (!started && fallbackRunning) {
            fallbackRunning = false;
            checkTimeDidFail(*shared, tryCount);
        }
        return;
    }
    UpdateNetworkTimeOffset();
}

void CloudTime::resetCloudTime() {
    {
        std::lock_guard ready(shared->isReadyLocker);
        shared->timeIsReady = false;
    }
    checkCloudTime();
}

void CloudTime::UpdateNetworkTimeOffset() {
    const std::optional<std::string>& entry = CloudTimeNTPServerList[static_cast<size_t>(tryCount - 1)];
    ntpServerAddress = entry.value_or("");
    cachedTime = DeviceClock::utcNow();
    std::shared_ptr<Shared> state = shared;
    DateTime startedAt = cachedTime;
    int attemptTryCount = tryCount;
    platform::queryNtpServerAsync(
        ntpServerAddress, ntpTimeoutMillis,
        [state, startedAt, attemptTryCount, server = ntpServerAddress](platform::NtpResult result) {
            if (result.ok) {
                const std::string why = builddate::whyImplausible(result.unixMillis);
                if (why.empty()) {
                    checkTimeDidSucceed(*state, DateTime::fromUnixMillis(result.unixMillis), startedAt);
                    return;
                }
                result.error = "refused the time " + builddate::utcText(result.unixMillis) + " from " +
                               server + ": " + why;
            }
            if (!result.kissCode.empty()) noteKissOfDeath(*state, server, result.kissCode);
            {
                std::lock_guard log(state->logLocker);
                state->pendingErrors.push_back("[CloudTime] NtpImpl() failed: " + result.error);
            }
            checkTimeDidFail(*state, attemptTryCount);
        });
}

engine::Routine CloudTime::lastResort() {
    // Being offline is an ordinary state of a phone, and a build may ship without a fallback
    // service: neither is a fault of the game, so neither is logged as an error.
    auto fail = [this](std::string line) {
        engine::Log::warning(line);
        fallbackRunning = false;
        checkTimeDidFail(*shared, tryCount);
    };
    if (CloudTimeHTTPFallbackEndpoint.empty()) {
        fail("[CloudTime] Last resort URL is empty.");
        co_return;
    }
    // The answer is compared with the device clock as it was when the question went out, not
    // when the round began: the three NTP attempts before it took seconds.
    cachedTime = DeviceClock::utcNow();
    // The whole exchange (name lookup, TLS, the body) runs on its own thread, so a slow or
    // flooding server never costs a frame; the frame loop only looks whether it has finished.
    struct Answer {
        std::atomic<bool> done{false};
        platform::HttpResponse response;
    };
    auto answer = std::make_shared<Answer>();
    try {
        std::thread([answer, url = CloudTimeHTTPFallbackEndpoint, timeout = httpTimeoutSeconds] {
            platform::HttpOptions options;
            options.maxBodyBytes = kMaxTimeReplyBytes;
            answer->response = platform::HttpRequest::getBlocking(url, timeout, options);
            answer->done.store(true, std::memory_order_release);
        }).detach();
    } catch (const std::exception& e) {
        fail(std::string("[CloudTime] Last resort failed, the player is probably offline. ") + e.what());
        co_return;
    }
    while (!answer->done.load(std::memory_order_acquire))
        co_await engine::WaitFrame{};
    const platform::HttpResponse& response = answer->response;
    std::optional<int64_t> millis;
    if (response.succeeded()) millis = fallbackReplyMillis(response.body);
    if (!millis) {
        std::string line = "[CloudTime] Last resort failed, the player is probably offline.";
        if (!response.error.empty()) line += " (" + response.error + ")";
        fail(line);
        co_return;
    }
    if (std::string why = builddate::whyImplausible(*millis); !why.empty()) {
        fail("[CloudTime] Last resort failed: refused the time " + builddate::utcText(*millis) + " from " +
             CloudTimeHTTPFallbackEndpoint + ": " + why);
        co_return;
    }
    fallbackRunning = false;
    checkTimeDidSucceed(*shared, epoc().addMillis(*millis), cachedTime);
}

std::optional<int64_t> CloudTime::fallbackReplyMillis(std::string_view body) {
    const std::optional<double> seconds = MathfExtensions::tryParseDouble(body);
    if (!seconds || !std::isfinite(*seconds) || *seconds <= 0 || *seconds > kLatestPlausibleSeconds)
        return std::nullopt;
    return static_cast<int64_t>(std::llround(*seconds * 1000.0));
}

void CloudTime::onDisable() {
    // The fallback routine ends with its host; count it as failed, or no attempt would ever start
    // again.
    if (fallbackRunning) {
        fallbackRunning = false;
        checkTimeDidFail(*shared, tryCount);
    }
}

std::string CloudTime::whyNotAsking(const std::string& server) const {
    std::lock_guard bar(shared->barLocker);
    const auto found = shared->bars.find(server);
    if (found == shared->bars.end()) return {};
    if (found->second.denied) return "it refused to serve this game (kiss-of-death)";
    const int64_t wait = found->second.notBeforeSecond - systemUnixTimestamp();
    if (wait > 0) return "it asked to be asked less often (RATE); " + std::to_string(wait) + " s to wait";
    return {};
}

void CloudTime::noteKissOfDeath(Shared& shared, const std::string& server, const std::string& code) {
    std::string line;
    {
        std::lock_guard bar(shared.barLocker);
        ServerBar& entry = shared.bars[server];
        if (code == "DENY" || code == "RSTR") {
            // The server will not serve this client: asking again only adds to its load.
            entry.denied = true;
            line = "[CloudTime] " + server + " answered " + code + ": not asking it again in this run";
        } else if (code == "RATE") {
            entry.rateWaitSeconds = entry.rateWaitSeconds == 0
                                        ? kFirstRateWaitSeconds
                                        : std::min(entry.rateWaitSeconds * 2, kLongestRateWaitSeconds);
            entry.notBeforeSecond = systemUnixTimestamp() + entry.rateWaitSeconds;
            line = "[CloudTime] " + server + " answered RATE: not asking it for " +
                   std::to_string(entry.rateWaitSeconds) + " s";
        } else {
            return; // other codes only report the server's state
        }
    }
    std::lock_guard log(shared.logLocker);
    shared.pendingErrors.push_back(std::move(line));
}

void CloudTime::checkTimeDidSucceed(Shared& shared, DateTime networkDateTime, DateTime cachedTime) {
    {
        std::lock_guard ready(shared.isReadyLocker);
        std::lock_guard offset(shared.ntpTimeOffsetThreadedLocker);
        shared.isCurrentlyChecking = false;
        shared.timeIsReady = true;
        // Whole seconds, truncated toward zero.
        shared.ntpTimeOffsetThreaded = (networkDateTime.unixMillis - cachedTime.unixMillis) / 1000;
    }
    std::lock_guard cooldown(shared.cooldownLocker);
    shared.CooldownReset();
}

void CloudTime::checkTimeDidFail(Shared& shared, int tryCountOfAttempt) {
    std::lock_guard ready(shared.isReadyLocker);
    int64_t now = systemUnixTimestamp();
    if (tryCountOfAttempt != 0) {
        shared.retryCooldown = now + 2;
    } else {
        std::lock_guard cooldown(shared.cooldownLocker);
        shared.retryCooldown = now + shared.CooldownGetValue();
        shared.CooldownIncrement();
    }
    shared.timeIsReady = false;
    shared.isCurrentlyChecking = false;
    std::lock_guard retry(shared.shouldRetryLocker);
    shared.shouldRetry = true;
}

void CloudTime::SetNewNTPTime(int64_t newNTPOffset) {
    TDebug::Log("[CloudTime] new time offset: " + std::to_string(newNTPOffset));
    ntpTimeOffset = newNTPOffset;
    // The preference holds 32 bits: some 68 years either way, far beyond any real clock error.
    constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    engine::PlayerPrefs::setInt("ntpTimeOffset", static_cast<int>(std::clamp(newNTPOffset, lo, hi)));
}

void CloudTime::UpdateSystemOffsetIfRequired() {
    auto frame = static_cast<int64_t>(engine::Time::frameCount());
    if (frame == theLastFrameCountThatSystemOffsetWasUpdatedOn) return;
    theLastFrameCountThatSystemOffsetWasUpdatedOn = frame;
    int64_t uptimeSeconds = DeviceClock::uptimeMillis() / 1000;
    if (systemTimeWhenBooted == 0) systemTimeWhenBooted = systemUnixTimestamp() - uptimeSeconds;
    systemTimeOffset = systemTimeWhenBooted + uptimeSeconds - systemUnixTimestamp();
}

void CloudTime::writePendingLogLines() {
    std::vector<std::string> lines;
    {
        std::lock_guard log(shared->logLocker);
        lines.swap(shared->pendingErrors);
    }
    // A server that cannot be reached is what an offline phone sees; the next round tries again.
    for (const auto& line : lines)
        engine::Log::warning(line);
}

void CloudTime::update() {
    writePendingLogLines();
    {
        std::lock_guard offset(shared->ntpTimeOffsetThreadedLocker);
        if (shared->ntpTimeOffsetThreaded) {
            SetNewNTPTime(*shared->ntpTimeOffsetThreaded);
            shared->ntpTimeOffsetThreaded.reset();
            shouldPostNotification = true;
        }
    }
    if (shouldPostNotification) {
        shouldPostNotification = false;
        if (CloudTimeHasUpdatedDelegate) CloudTimeHasUpdatedDelegate();
    }
    bool retryNow = false;
    {
        std::lock_guard retry(shared->shouldRetryLocker);
        if (shared->shouldRetry && shared->retryCooldown < systemUnixTimestamp()) {
            shared->shouldRetry = false;
            retryNow = tryCount >= 1;
        }
    }
    if (retryNow) checkCloudTime();
}
