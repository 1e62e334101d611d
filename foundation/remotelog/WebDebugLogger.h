#pragma once
// Posts one log record to the log server and waits for the answer frame by frame. Failures are
// dropped: the remote log never disturbs the game.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>

class WebDebugLogger : public engine::Component {
public:
    void sendLog(std::string_view logURL, std::string_view requestJSON);

    // The body as sent: every character outside ASCII becomes one "?".
    static std::string asciiBody(std::string_view text);

private:
    static engine::Routine makeRequest(std::string logURL, std::string requestJSON);
};
