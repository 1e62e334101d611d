#pragma once
// Attribution on the desktop: nothing is sent anywhere. Once started, it answers on a later frame
// with the conversion data of an organic install, delivered to the callback object like the
// real client's answer, so the callback path runs.

#include "platform/attribution/AttributionClient.h"

#include <string>

namespace platform {

class DesktopAttributionClient : public AttributionClient {
public:
    static constexpr std::string_view organicConversionData =
        R"({"af_status":"Organic","af_message":"desktop build","is_first_launch":"true"})";

    void setAppsFlyerKey(std::string_view) override {}
    void setIsDebug(bool) override {}
    void setAppID(std::string_view) override {}
    void initSDK(std::string_view devKey, std::string_view callbackObjectName) override;

    bool started() const { return started_; }

private:
    bool started_ = false;
};

} // namespace platform
