/*
 * Passes events, user IDs and flushes on to the service it was given, and does nothing when that
 * service is null. An event is checked in full before it is sent: first its name, then its
 * parameter keys, so a single reserved key stops the whole event and nothing is sent in part.
 */
#include "services/analytics/EngineAnalyticsProvider.h"

#include "foundation/helpers/StringExtensions.h"
#include "foundation/log/TDebug.h"

namespace {
constexpr std::string_view prefix = platform::EngineAnalyticsService::reservedPrefix;
}

EngineAnalyticsProvider::EngineAnalyticsProvider(std::shared_ptr<platform::EngineAnalyticsService> service)
    : service(std::move(service)) {}

void EngineAnalyticsProvider::setUserID(std::string_view userID) {
    if (service) service->setUserId(userID);
}

void EngineAnalyticsProvider::flushEvents() {
    if (service) service->flush();
}

void EngineAnalyticsProvider::logEvent(std::string_view eventName, const AnalyticsDictionary& eventData) {
    if (service == nullptr) return;
    const std::string name(eventName);
    // Both ways: a name that is only the beginning of the prefix is refused as well.
    if (StringExtensions::StartsWithFast(eventName, prefix)) {
        TDebug::LogError("[EngineAnalyticsProvider] Event '" + name + "' not sent: the prefix '" +
                         std::string(prefix) + "' is reserved");
        return;
    }
    for (const auto& [key, value] : eventData) {
        // The same two-way comparison as for the name: a key that is only the beginning of the
        // prefix also stops the event.
        if (!StringExtensions::StartsWithFast(key, prefix)) continue;
        TDebug::LogError("[EngineAnalyticsProvider] Event '" + name + "' not sent: its parameter '" + key +
                         "' uses the reserved prefix '" + std::string(prefix) + "'");
        return;
    }
    // The service can still refuse an event that passed both checks. The refusal is only logged;
    // the event is neither retried nor reported to the caller.
    const platform::AnalyticsResult result = service->customEvent(eventName, eventData);
    if (result != platform::AnalyticsResult::Ok)
        TDebug::LogError("[EngineAnalyticsProvider] Event '" + name +
                         "' was refused: " + std::string(platform::analyticsResultName(result)));
}
