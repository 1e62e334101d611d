/*
 * Records an event with its own copy of the parameters and returns the scripted result; a scripted
 * failure throws first, so that event is not recorded.
 */
#include "platform/analytics/RecordingEngineAnalytics.h"

#include <stdexcept>

namespace platform {

AnalyticsResult RecordingEngineAnalytics::customEvent(std::string_view eventName,
                                                      const AnalyticsParameters& parameters) {
    if (eventFailure) throw std::runtime_error(*eventFailure);
    events.push_back({std::string(eventName), parameters});
    return result;
}

} // namespace platform
