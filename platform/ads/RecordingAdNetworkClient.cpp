/*
 * Stands in for the ad network by writing each interface call into calls as a line of text, in the
 * order made. Nothing is loaded, shown or answered here: the test sets the two availability flags
 * beforehand and invokes the stored listener's entries itself.
 */
#include "platform/ads/RecordingAdNetworkClient.h"

namespace platform {

namespace {

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    // The comma goes before every item but the first; an empty list gives an empty text.
    for (const std::string& item : items)
        out += (out.empty() ? "" : ",") + item;
    return out;
}

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

} // namespace

int RecordingAdNetworkClient::count(std::string_view callPrefix) const {
    int n = 0;
    for (const std::string& call : calls)
        n += call.rfind(callPrefix, 0) == 0;
    return n;
}

void RecordingAdNetworkClient::setUserId(std::string_view userId) {
    calls.push_back("setUserId " + std::string(userId));
}

void RecordingAdNetworkClient::init(std::string_view appKey, const std::vector<std::string>& adUnits) {
    calls.push_back("init " + std::string(appKey) + " " + joined(adUnits));
}

void RecordingAdNetworkClient::setListener(AdNetworkListener newListener) {
    calls.emplace_back("setListener");
    listener = std::move(newListener);
    hasListener = true;
}

void RecordingAdNetworkClient::setAdaptersDebug(bool enabled) {
    calls.push_back("setAdaptersDebug " + yesNo(enabled));
}

void RecordingAdNetworkClient::validateIntegration() {
    calls.emplace_back("validateIntegration");
}

void RecordingAdNetworkClient::onApplicationPause(bool paused) {
    calls.push_back("onApplicationPause " + yesNo(paused));
}

void RecordingAdNetworkClient::loadInterstitial() {
    calls.emplace_back("loadInterstitial");
}

bool RecordingAdNetworkClient::isInterstitialReady() {
    // The question itself is recorded, so polling adds lines to calls.
    calls.emplace_back("isInterstitialReady");
    return interstitialReady;
}

void RecordingAdNetworkClient::showInterstitial(std::string_view placementName) {
    calls.push_back("showInterstitial " + std::string(placementName));
}

bool RecordingAdNetworkClient::isRewardedVideoAvailable() {
    calls.emplace_back("isRewardedVideoAvailable");
    return videoAvailable;
}

void RecordingAdNetworkClient::showRewardedVideo(std::string_view placementName) {
    calls.push_back("showRewardedVideo " + std::string(placementName));
}

} // namespace platform
