#pragma once
// A back end kind kept for builds that carry it; the controller does not create it.

#include "services/analytics/AnalyticsProvider.h"

class FirebaseAnalyticsProvider : public AnalyticsProvider {
public:
    std::string providerName() const override { return "FirebaseAnalyticsProvider"; }
};
