#pragma once
// One-line JSON log records for the central log server's HTTP input (port 12202, path "/gelf").
// The game writes them to the local log only, after "Weblog: " and the endpoint, and only once a
// game name has been set; WebDebugLogger can post a record but nothing in the game asks it to.

#include "engine/core/Handle.h"

#include <string>
#include <string_view>

class WebDebugLogger;

class TWebDebug {
public:
    static inline bool ready = false;
    // The record's members, kept preformatted.
    static inline std::string game = "\"game\":\"snorvy\"";
    static inline std::string user = "\"user\":\"none\"";
    // The endpoint the build was made with; the configuration value "remote log host" replaces
    // its host.
    static inline std::string logURL = "http://10.0.0.2:12202/gelf";
    static constexpr std::string_view logHostKey = "remote log host";

    static void SetGameName(std::string_view gameName);
    static void Log(std::string_view message);
    static WebDebugLogger* getWebLogger();

    // {"message":...,"game":...,"user":...} with every text escaped, so any message gives valid JSON.
    static std::string record(std::string_view message);
    static std::string endpoint();
    // A JSON string literal of the text, quotes included; broken UTF-8 becomes U+FFFD.
    static std::string quoted(std::string_view text);
    // Local date and time as 100-nanosecond ticks since 0001-01-01 00:00.
    static std::string localTicksNow();

    // Forgets the name, the user and the sender (tests).
    static void reset();

private:
    static inline engine::Handle<WebDebugLogger> webLogger;
};
