#pragma once
// The desktop sandbox of the engine maker's analytics service: every call becomes one JSON line in
// a file of the documents folder. Events with a reserved name are refused as the service would
// refuse them. The user id is written only as its SHA-256 digest.

#include "platform/analytics/EngineAnalyticsService.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

class JsonLinesEngineAnalytics : public EngineAnalyticsService {
public:
    static constexpr const char* defaultFileName = "analytics-engine.jsonl";
    // The service's own limit of parameters per event.
    static constexpr size_t maxParameters = 10;

    explicit JsonLinesEngineAnalytics(std::filesystem::path file);

    AnalyticsResult customEvent(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void setUserId(std::string_view userId) override;
    void flush() override { lines.flush(); }

    JsonLinesFile& file() { return lines; }

private:
    JsonLinesFile lines;
};

} // namespace platform
