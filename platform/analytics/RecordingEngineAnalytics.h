#pragma once
// The engine analytics service for tests: every call is recorded (parameters copied) and answered
// with the scripted result.

#include "platform/analytics/EngineAnalyticsService.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class RecordingEngineAnalytics : public EngineAnalyticsService {
public:
    struct CustomEvent {
        std::string name;
        AnalyticsParameters parameters;
    };

    // Script.
    AnalyticsResult result = AnalyticsResult::Ok;
    std::optional<std::string> eventFailure; // customEvent() throws this

    // Record: every event handed over, whatever the result.
    std::vector<CustomEvent> events;
    std::vector<std::string> userIds;
    int flushes = 0;

    AnalyticsResult customEvent(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void setUserId(std::string_view userId) override { userIds.emplace_back(userId); }
    void flush() override { ++flushes; }
};

} // namespace platform
