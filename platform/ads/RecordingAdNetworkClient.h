#pragma once
// The ad network client for tests: every call is recorded as one line ("showRewardedVideo main"),
// the two availability questions answer what the test scripts, and the test plays the network's
// side by calling the registered listener itself.

#include "platform/ads/AdNetworkClient.h"

#include <string>
#include <vector>

namespace platform {

class RecordingAdNetworkClient : public AdNetworkClient {
public:
    // Script.
    bool interstitialReady = false;
    bool videoAvailable = false;

    // Record.
    std::vector<std::string> calls;
    AdNetworkListener listener;
    bool hasListener = false;

    int count(std::string_view callPrefix) const;

    void setUserId(std::string_view userId) override;
    void init(std::string_view appKey, const std::vector<std::string>& adUnits) override;
    void setListener(AdNetworkListener newListener) override;
    void setAdaptersDebug(bool enabled) override;
    void validateIntegration() override;
    void onApplicationPause(bool paused) override;
    void loadInterstitial() override;
    bool isInterstitialReady() override;
    void showInterstitial(std::string_view placementName) override;
    bool isRewardedVideoAvailable() override;
    void showRewardedVideo(std::string_view placementName) override;
};

} // namespace platform
