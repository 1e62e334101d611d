#pragma once
// The install-attribution client: started once with the developer key, the app's id and the name
// of the scene object that receives its callbacks, as messages by method name with one text
// ("didReceiveConversionData", "didReceiveConversionDataWithError", "onAppOpenAttribution",
// "onAppOpenAttributionFailure"). The desktop build answers locally (DesktopAttributionClient);
// tests record the calls (RecordingAttributionClient).

#include <string_view>

namespace platform {

class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    virtual void setAppsFlyerKey(std::string_view devKey) = 0;
    virtual void setIsDebug(bool debug) = 0;
    virtual void setAppID(std::string_view appID) = 0;
    virtual void initSDK(std::string_view devKey, std::string_view callbackObjectName) = 0;
};

} // namespace platform
