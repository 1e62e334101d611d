#pragma once
// The Facebook SDK's app events: initialisation with a completion, app activation and named app
// events with a parameter map. The completion arrives on the main thread on a later frame. The
// desktop build appends JSON lines to a file (JsonLinesFacebookAppEvents); tests script it
// (RecordingFacebookAppEvents). Nothing here goes over the network.

#include "platform/analytics/AnalyticsParameters.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {

class FacebookAppEvents {
public:
    virtual ~FacebookAppEvents() = default;

    virtual bool isInitialized() const = 0;
    // May throw on a broken set-up.
    virtual void initialize(std::function<void()> onInitialized) = 0;
    virtual void activateApp() = 0;
    // The parameters are read during the call only.
    virtual void logAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                             const AnalyticsParameters& parameters) = 0;
};

} // namespace platform
