/*
 * Starts the Facebook SDK where the platform has it, then lets events through to it. bootstrap()
 * handles a missing SDK, one already initialised and one that answers later through a callback.
 * These ways, and a caught failure, share one run-once function that starts the social layer
 * through the installed hook. booted is static, so one successful boot opens logEvent() for every
 * instance that holds an SDK.
 */
#include "services/analytics/FacebookAnalyticsProvider.h"

#include "foundation/hooks/Hook.h"
#include "foundation/log/TDebug.h"
#include "state/device/DeviceInfo.h"

#include <exception>

namespace {

FacebookAnalyticsHooks facebookAnalyticsHooks;

// The SDK may answer after a failure was already handled, or answer twice: the social layer must
// still start only once per boot.
std::function<void()> startWrapperOnce() {
    // Copies of the returned function share this flag through the pointer, so the copy held by the
    // SDK callback and the local one count as one.
    auto started = std::make_shared<bool>(false);
    return [started] {
        // The flag is set before the hook runs: if the hook throws inside bootstrap()'s try block,
        // the call after the catch does nothing.
        if (*started) return;
        *started = true;
        if (const auto& start = FacebookAnalyticsHooks::current().bootstrapFacebookWrapper) start();
    };
}

} // namespace

bool FacebookAnalyticsProvider::platformIsSupported() {
    const DevicePlatform platform = DeviceInfo::deviceFacts().platform;
    return platform == DevicePlatform::Android || platform == DevicePlatform::IOS;
}

FacebookAnalyticsHooks& FacebookAnalyticsHooks::current() {
    return facebookAnalyticsHooks;
}

FacebookAnalyticsProvider::FacebookAnalyticsProvider(std::shared_ptr<platform::FacebookAppEvents> sdk)
    : sdk(std::move(sdk)) {}

void FacebookAnalyticsProvider::bootstrap() {
    auto startWrapper = startWrapperOnce();
    if (!platformIsSupported() || sdk == nullptr) {
        TDebug::Log(
            "[FacebookAnalyticsProvider] Platform not supported, disabling Facebook data collection.");
        startWrapper();
        return;
    }
    std::string failure;
    try {
        if (sdk->isInitialized()) {
            sdk->activateApp();
            startWrapper();
        } else {
            TDebug::LogSeaFoam("FBINIT!");
            // A strong reference here would form a cycle if the SDK stores its own callback.
            std::weak_ptr<platform::FacebookAppEvents> weakSdk = sdk;
            sdk->initialize([weakSdk, startWrapper] {
                if (auto alive = weakSdk.lock()) alive->activateApp();
                startWrapper();
            });
        }
        TDebug::Log("[FacebookAnalyticsProvider] Enabling data collection.");
        // Set without waiting for the answer to initialize(); an exception above skips it.
        booted = true;
        return;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    TDebug::LogError("[FacebookAnalyticsProvider] Error bootstrapping Facebook SDK: " + failure);
    startWrapper();
}

void FacebookAnalyticsProvider::logEvent(std::string_view eventName, const AnalyticsDictionary& eventData) {
    if (!booted || sdk == nullptr) return;
    sdk->logAppEvent(eventName, std::nullopt, eventData);
}
