#pragma once
// The boot step that starts the install-attribution client, when "enable AppsFlyer" is on, with
// the developer key "AppsFlyerKey". It acts in the chain's second pass, once the configuration
// has loaded, so it asks for that pass itself; the boot never waits for the client. The client's
// answers go to the scene object "AppsFlyerTrackerCallbacks".
//
// Without a chosen client (useClient) the desktop's local answer is used.

#include "foundation/boot/BootableComponent.h"

#include <memory>

namespace platform {
class AttributionClient;
}

class AppsFlyerController : public BootableComponent {
public:
    static constexpr const char* callbackObjectName = "AppsFlyerTrackerCallbacks";

    static void useClient(std::shared_ptr<platform::AttributionClient> client);

    AppsFlyerController() { needsCompletion = true; }

    void bootstrapDidComplete(Completion completion) override;
};

// Receives the attribution client's answers; the game does nothing with them.
class AppsFlyerTrackerCallbacks : public engine::Component {
public:
    AppsFlyerTrackerCallbacks();

    void didReceiveConversionData(const std::string& conversionData);
    void didReceiveConversionDataWithError(const std::string& error);
    void onAppOpenAttribution(const std::string& validateResult);
    void onAppOpenAttributionFailure(const std::string& error);
};
