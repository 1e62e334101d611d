#pragma once
// Facebook app events for tests: every call is recorded (parameters copied, since callers reuse
// their map) and answered with the outcome the test scripted. Initialisation completes on a later
// frame, like the real SDK, unless the test holds it back.

#include "platform/analytics/FacebookAppEvents.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class RecordingFacebookAppEvents : public FacebookAppEvents {
public:
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        AnalyticsParameters parameters;
    };

    // Script.
    bool alreadyInitialized = false;
    bool holdInitialization = false;              // each completeInitialization() answers once
    std::optional<std::string> initializeFailure; // initialize() throws this
    std::optional<std::string> logFailure;        // logAppEvent() throws this

    // Record.
    std::vector<AppEvent> events;
    int initializeCalls = 0;
    int activations = 0;

    bool isInitialized() const override { return alreadyInitialized || *initialized; }
    void initialize(std::function<void()> onInitialized) override;
    void activateApp() override { ++activations; }
    void logAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                     const AnalyticsParameters& parameters) override;

    void completeInitialization();

private:
    std::shared_ptr<bool> initialized = std::make_shared<bool>(false);
    std::function<void()> heldCompletion;
};

} // namespace platform
