#pragma once
// Base of the analytics back ends. Every operation does nothing here. A provider gets the
// controller's shared event dictionary itself: it must be done with it before logEvent returns,
// because the next event clears and refills it.

#include "platform/analytics/AnalyticsParameters.h"

#include <string>
#include <string_view>

using AnalyticsDictionary = platform::AnalyticsParameters;

class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    virtual void bootstrap() {}
    virtual void setUserID(std::string_view /*userID*/) {}
    virtual void setUserProperty(std::string_view /*propertyName*/, std::string_view /*propertyValue*/) {}
    virtual void logEvent(std::string_view /*eventType*/, const AnalyticsDictionary& /*eventData*/) {}
    virtual void flushEvents() {}

    // The class name, for the controller's error lines.
    virtual std::string providerName() const = 0;
};
