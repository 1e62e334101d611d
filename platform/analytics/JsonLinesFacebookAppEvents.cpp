/*
 * Queues activations and events as JSON records and finishes initialisation in a posted task.
 * Events logged before that are recorded too.
 */
#include "platform/analytics/JsonLinesFacebookAppEvents.h"

#include "platform/cloud/LaterFrame.h"

namespace platform {

JsonLinesFacebookAppEvents::JsonLinesFacebookAppEvents(std::filesystem::path file) : lines(std::move(file)) {}

void JsonLinesFacebookAppEvents::initialize(std::function<void()> onInitialized) {
    // The task holds the flag weakly, so once this object is destroyed it neither sets the flag
    // nor calls back.
    std::weak_ptr<bool> flag = initialized;
    LaterFrame::post([flag, onInitialized = std::move(onInitialized)] {
        auto alive = flag.lock();
        if (!alive) return; // the SDK went before it was ready
        *alive = true;
        // The flag is already set here, so the callback sees isInitialized() return true.
        if (onInitialized) onInitialized();
    });
}

void JsonLinesFacebookAppEvents::activateApp() {
    lines.append({{"call", "activateApp"}});
}

void JsonLinesFacebookAppEvents::logAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                                             const AnalyticsParameters& parameters) {
    nlohmann::json record = {{"call", "logAppEvent"},
                             {"event", std::string(eventName)},
                             {"parameters", JsonLinesFile::toJson(parameters)}};
    // The key is written either way: no value gives null, while 0 stays a number.
    record["valueToSum"] = valueToSum ? nlohmann::json(*valueToSum) : nlohmann::json(nullptr);
    lines.append(std::move(record));
}

} // namespace platform
