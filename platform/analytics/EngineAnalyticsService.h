#pragma once
// The engine maker's analytics service: custom events with a parameter map and an immediate
// result, the user id, and a request to send queued events now. Names beginning with the reserved
// prefix belong to the service itself. The desktop build appends JSON lines to a file
// (JsonLinesEngineAnalytics); tests script it (RecordingEngineAnalytics).

#include "platform/analytics/AnalyticsParameters.h"

#include <string_view>

namespace platform {

enum class AnalyticsResult {
    Ok,
    NotInitialized,
    AnalyticsDisabled,
    TooManyItems,
    SizeLimitReached,
    InvalidData
};

std::string_view analyticsResultName(AnalyticsResult result);

class EngineAnalyticsService {
public:
    static constexpr std::string_view reservedPrefix = "engine.";

    virtual ~EngineAnalyticsService() = default;

    // The parameters are read during the call only.
    virtual AnalyticsResult customEvent(std::string_view eventName,
                                        const AnalyticsParameters& parameters) = 0;
    virtual void setUserId(std::string_view userId) = 0;
    virtual void flush() = 0;
};

} // namespace platform
