#pragma once
// Sends each event as a Facebook app event, and on boot starts the Facebook SDK and the Facebook
// login and social layer. Only Android and iOS carry Facebook; elsewhere the provider stays
// silent but the social layer is still started, exactly once per boot.

#include "foundation/hooks/Hook.h"
#include "platform/analytics/FacebookAppEvents.h"
#include "services/analytics/AnalyticsProvider.h"

#include <functional>
#include <memory>

// The Facebook login and social layer, above analytics; game/ installs its start at boot.
struct FacebookAnalyticsHooks {
    Hook<void()> bootstrapFacebookWrapper{"FacebookAnalyticsHooks.bootstrapFacebookWrapper"};

    static FacebookAnalyticsHooks& current();
};

class FacebookAnalyticsProvider : public AnalyticsProvider {
public:
    // Set once the SDK has been asked to start without an error; events are forwarded only then.
    static inline bool booted = false;

    static bool platformIsSupported();

    explicit FacebookAnalyticsProvider(std::shared_ptr<platform::FacebookAppEvents> sdk);

    void bootstrap() override;
    void logEvent(std::string_view eventName, const AnalyticsDictionary& eventData) override;
    std::string providerName() const override { return "FacebookAnalyticsProvider"; }

private:
    std::shared_ptr<platform::FacebookAppEvents> sdk;
};
