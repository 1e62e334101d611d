/*
 * Boots the analytics back ends once and hands each event to them in turn. The chosen platform
 * services wait in two function-level statics until bootstrap looks for a group document, reads
 * the sendAnalytics switch, then builds and boots the providers; a service chosen after that is
 * not picked up. ready() refuses events until the boot has finished and while the switch is off.
 * Exceptions are caught around each provider call, so one failing back end does not keep an event
 * from the next.
 */
#include "services/analytics/AnalyticsController.h"

#include "foundation/config/EnvironmentController.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"
#include "platform/analytics/JsonLinesEngineAnalytics.h"
#include "platform/analytics/JsonLinesFacebookAppEvents.h"
#include "services/analytics/EngineAnalyticsProvider.h"
#include "services/analytics/FacebookAnalyticsProvider.h"
#include "state/clock/TimeController.h"
#include "state/segments/SegmentController.h"

#include <exception>
#include <limits>

namespace {

// Built on first use, so a service can be chosen before any controller exists; the reference lets
// the setter replace it.
std::shared_ptr<platform::FacebookAppEvents>& facebookChoice() {
    static std::shared_ptr<platform::FacebookAppEvents> service;
    return service;
}

std::shared_ptr<platform::EngineAnalyticsService>& engineChoice() {
    static std::shared_ptr<platform::EngineAnalyticsService> service;
    return service;
}

// A plain cast would wrap: 3,000,000,000 seconds would turn negative, while here it is reported as
// 2,147,483,647.
int32_t clampedToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Rethrows to get at the exception's type. The pointer must not be null, so callers pass
// std::current_exception() from inside a handler.
std::string describe(const std::exception_ptr& raised) {
    try {
        std::rethrow_exception(raised);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

void AnalyticsController::useFacebookAppEvents(std::shared_ptr<platform::FacebookAppEvents> service) {
    facebookChoice() = std::move(service);
}

void AnalyticsController::useEngineAnalytics(std::shared_ptr<platform::EngineAnalyticsService> service) {
    engineChoice() = std::move(service);
}

void AnalyticsController::bootstrap(Completion completion) {
    // A second boot would add the back ends again and send every later event twice.
    if (bootstrapCompleted) {
        TDebug::LogWarning("[AnalyticsController] Already booted; the back ends are kept as they are.");
        if (completion) completion();
        return;
    }
    // Cleared before the check, because a cached document can be applied within that call and sets
    // the flag to true.
    hasCheckedOnline = false;
    try {
        checkForNewGroupConfig();
    } catch (...) {
        TDebug::LogError("[AnalyticsController] Group config check failed: " +
                         describe(std::current_exception()));
    }
    sendAnalytics = EnvironmentController::boolForKey("sendAnalytics");
    createProviders();
    for (auto& provider : providers) {
        try {
            provider->bootstrap();
        } catch (...) {
            TDebug::LogError("[AnalyticsController] Error booting " + provider->providerName() + ": " +
                             describe(std::current_exception()));
        }
    }
    // Set after the loop, so an event logged while a provider boots is still refused. A provider
    // whose boot threw stays in the list and goes on receiving events.
    bootstrapCompleted = true;
    if (completion) completion();
}

void AnalyticsController::createProviders() {
    // A copy of the shared pointer: moving it into the provider below leaves the stored choice in
    // place.
    auto facebook = facebookChoice();
    if (facebook == nullptr)
        facebook = std::make_shared<platform::JsonLinesFacebookAppEvents>(
            SystemHelper::documentFilePath(platform::JsonLinesFacebookAppEvents::defaultFileName));
    auto engineService = engineChoice();
    if (engineService == nullptr)
        engineService = std::make_shared<platform::JsonLinesEngineAnalytics>(
            SystemHelper::documentFilePath(platform::JsonLinesEngineAnalytics::defaultFileName));
    providers.push_back(std::make_unique<FacebookAnalyticsProvider>(std::move(facebook)));
    providers.push_back(std::make_unique<EngineAnalyticsProvider>(std::move(engineService)));
}

bool AnalyticsController::ready() const {
    return sendAnalytics && bootstrapCompleted && !providers.empty();
}

void AnalyticsController::logEvent(std::string_view eventName, const AnalyticsDictionary& eventData) {
    const std::string name(eventName);
    if (!ready()) {
        TDebug::LogError("[AnalyticsController] Unable to log event '" + name +
                         "' - The analytics controller is not ready yet");
        return;
    }
    for (auto& provider : providers) {
        try {
            provider->logEvent(eventName, eventData);
        } catch (...) {
            TDebug::LogError("[AnalyticsController] Error logging " + name + " " + provider->providerName() +
                             ": " + describe(std::current_exception()));
        }
    }
}

// Call this after initialiseAnalyticsDict, which would wipe both entries. Without a clock both are
// sent as 0, so the keys are present either way.
void AnalyticsController::addGameTime() {
    const TimeController* clock = TimeController::instance();
    analyticsDictCache["TimeInGame"] = clock != nullptr ? clampedToInt32(clock->elapsedGameSeconds()) : 0;
    analyticsDictCache["TimeRealSeconds"] =
        clock != nullptr ? clampedToInt32(clock->elapsedRealSeconds()) : 0;
}

void AnalyticsController::addGameProgression() {
    const SegmentController* segments = SegmentController::instance();
    analyticsDictCache["GamesStarted"] = segments != nullptr ? int32_t{segments->gamesStarted} : 0;
}
