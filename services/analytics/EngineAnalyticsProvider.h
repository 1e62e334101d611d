#pragma once
// Sends each event as a custom event of the engine maker's analytics service. Names and
// parameter keys that begin with the service's reserved prefix are refused here, before sending:
// the whole event is dropped with an error line.

#include "platform/analytics/EngineAnalyticsService.h"
#include "services/analytics/AnalyticsProvider.h"

#include <memory>

class EngineAnalyticsProvider : public AnalyticsProvider {
public:
    explicit EngineAnalyticsProvider(std::shared_ptr<platform::EngineAnalyticsService> service);

    void setUserID(std::string_view userID) override;
    void logEvent(std::string_view eventName, const AnalyticsDictionary& eventData) override;
    void flushEvents() override;
    std::string providerName() const override { return "EngineAnalyticsProvider"; }

private:
    std::shared_ptr<platform::EngineAnalyticsService> service;
};
