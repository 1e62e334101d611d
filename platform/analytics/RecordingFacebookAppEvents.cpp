/*
 * Plays the scripted outcome of initialisation and logging. The completion is either posted to a
 * later frame or held until the test releases it; both ways run the same closure, which sets the
 * flag before calling back.
 */
#include "platform/analytics/RecordingFacebookAppEvents.h"

#include "platform/cloud/LaterFrame.h"

#include <stdexcept>

namespace platform {

void RecordingFacebookAppEvents::initialize(std::function<void()> onInitialized) {
    // Counted before the scripted throw, so failed attempts count too.
    ++initializeCalls;
    if (initializeFailure) throw std::runtime_error(*initializeFailure);
    std::weak_ptr<bool> flag = initialized;
    auto finish = [flag, onInitialized = std::move(onInitialized)] {
        auto alive = flag.lock();
        // The object is gone, so there is no flag to set and the caller is not told.
        if (!alive) return;
        *alive = true;
        if (onInitialized) onInitialized();
    };
    if (holdInitialization)
        heldCompletion = std::move(finish);
    else
        LaterFrame::post(std::move(finish));
}

// Answers inside this call, not on a later frame; does nothing when no completion was held.
void RecordingFacebookAppEvents::completeInitialization() {
    // Kept, so a second call answers again as a misbehaving SDK might.
    if (heldCompletion) heldCompletion();
}

void RecordingFacebookAppEvents::logAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                                             const AnalyticsParameters& parameters) {
    // An event that throws is not recorded.
    if (logFailure) throw std::runtime_error(*logFailure);
    events.push_back({std::string(eventName), valueToSum, parameters});
}

} // namespace platform
