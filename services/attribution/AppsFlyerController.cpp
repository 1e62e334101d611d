/*
 * Starts the install-attribution client during the second boot pass and receives its answers. The
 * client is kept in one function-local static, set through useClient() or filled with the desktop
 * client on first need. The boot step configures it, starts it with the callback object's name and
 * then continues the chain. The callback component registers a handler under each message name.
 */
#include "services/attribution/AppsFlyerController.h"

#include "engine/core/SystemInfo.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "platform/attribution/DesktopAttributionClient.h"

#include <string>

namespace {

// Returned by reference so that callers can replace the client. The local static is built on first
// use, whatever the order of static initialisation.
std::shared_ptr<platform::AttributionClient>& chosenClient() {
    static std::shared_ptr<platform::AttributionClient> client;
    return client;
}

} // namespace

// Has to run before the boot step to take effect there; a client already started is not replaced
// by this.
void AppsFlyerController::useClient(std::shared_ptr<platform::AttributionClient> client) {
    chosenClient() = std::move(client);
}

void AppsFlyerController::bootstrapDidComplete(Completion completion) {
    TDebug::LogBlue("[AppsFlyerController] Booting AppsFlyer...");
    if (EnvironmentController::boolForKey("enable AppsFlyer")) {
        std::shared_ptr<platform::AttributionClient> client = chosenClient();
        // The fallback is stored as well, which keeps it alive after this function returns.
        if (client == nullptr)
            client = chosenClient() = std::make_shared<platform::DesktopAttributionClient>();
        // The key is a deployment setting and never written to the log.
        const std::string devKey = EnvironmentController::stringForKey("AppsFlyerKey", "");
        client->setAppsFlyerKey(devKey);
        client->setIsDebug(false);
        client->setAppID(engine::SystemInfo::applicationIdentifier);
        client->initSDK(devKey, callbackObjectName);
    }
    // Outside the if, so the boot chain goes on when AppsFlyer is off.
    if (completion) completion();
}

AppsFlyerTrackerCallbacks::AppsFlyerTrackerCallbacks() {
    handle("didReceiveConversionData", &AppsFlyerTrackerCallbacks::didReceiveConversionData);
    handle("didReceiveConversionDataWithError",
           &AppsFlyerTrackerCallbacks::didReceiveConversionDataWithError);
    handle("onAppOpenAttribution", &AppsFlyerTrackerCallbacks::onAppOpenAttribution);
    handle("onAppOpenAttributionFailure", &AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure);
}

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string&) {}
void AppsFlyerTrackerCallbacks::didReceiveConversionDataWithError(const std::string&) {}
void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string&) {}
void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string&) {}
