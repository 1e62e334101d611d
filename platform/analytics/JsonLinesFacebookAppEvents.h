#pragma once
// The desktop sandbox of Facebook app events: every call becomes one JSON line in a file of the
// documents folder. Initialisation completes on a later frame, as the real SDK's does.

#include "platform/analytics/FacebookAppEvents.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

class JsonLinesFacebookAppEvents : public FacebookAppEvents {
public:
    static constexpr const char* defaultFileName = "analytics-facebook.jsonl";

    explicit JsonLinesFacebookAppEvents(std::filesystem::path file);

    bool isInitialized() const override { return *initialized; }
    void initialize(std::function<void()> onInitialized) override;
    void activateApp() override;
    void logAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                     const AnalyticsParameters& parameters) override;

    JsonLinesFile& file() { return lines; }

private:
    JsonLinesFile lines;
    std::shared_ptr<bool> initialized = std::make_shared<bool>(false);
};

} // namespace platform
