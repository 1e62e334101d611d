/*
 * Turns each call into one text line, the method name followed by its arguments, and sends no
 * answer to the callback object.
 */
#pragma once
// The attribution client for tests: every call recorded as one line ("initSDK key Callbacks").

#include "platform/attribution/AttributionClient.h"

#include <string>
#include <vector>

namespace platform {

class RecordingAttributionClient : public AttributionClient {
public:
    // One list for all methods, in call order, so a test can check that the key was set before
    // initSDK.
    std::vector<std::string> calls;

    void setAppsFlyerKey(std::string_view devKey) override {
        calls.push_back("setAppsFlyerKey " + std::string(devKey));
    }
    void setIsDebug(bool debug) override {
        // The flag is spelled out: setIsDebug(true) gives "setIsDebug true".
        calls.push_back(std::string("setIsDebug ") + (debug ? "true" : "false"));
    }
    void setAppID(std::string_view appID) override { calls.push_back("setAppID " + std::string(appID)); }
    void initSDK(std::string_view devKey, std::string_view callbackObjectName) override {
        calls.push_back("initSDK " + std::string(devKey) + " " + std::string(callbackObjectName));
    }
};

} // namespace platform
