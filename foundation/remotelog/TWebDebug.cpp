/*
 * Builds JSON records from a message and two preformatted fragments, game and user, and writes
 * them to the local log with the endpoint in front. SetGameName() has to run before Log() has any
 * effect, and getWebLogger() is what replaces the placeholder user with a time-based one. All
 * state is static and shared by the whole process.
 */
#include "foundation/remotelog/TWebDebug.h"

#include "engine/core/GameObject.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/remotelog/WebDebugLogger.h"
#include "platform/time/SystemClock.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace {

// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kEpochOffsetSeconds = 62135596800LL;

int64_t localOffsetSeconds(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    // tm_gmtoff counts seconds east of UTC and includes daylight saving time for the given moment.
    return static_cast<int64_t>(local.tm_gmtoff);
}

} // namespace

void TWebDebug::SetGameName(std::string_view gameName) {
    ready = true;
    game = "\"game\":" + quoted(gameName);
}

void TWebDebug::Log(std::string_view message) {
    if (!ready) return;
    TDebug::Log("Weblog: " + endpoint() + " " + record(message));
}

std::string TWebDebug::record(std::string_view message) {
    // game and user are inserted as they stand, so each must already be a complete, escaped
    // "name":value pair.
    return "{ \"message\":" + quoted(message) + "," + game + "," + user + "}";
}

std::string TWebDebug::endpoint() {
    const std::optional<std::string> host = EnvironmentController::stringForKey(logHostKey);
    if (!host || host->empty()) return logURL;
    return "http://" + *host + ":12202/gelf";
}

std::string TWebDebug::quoted(std::string_view text) {
    // With the replace handler, dump() substitutes broken UTF-8; the default handler would throw.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string TWebDebug::localTicksNow() {
    const int64_t millis = platform::utcNowMillis();
    int64_t seconds = millis / 1000;
    int64_t remainder = millis % 1000;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 ms becomes second -1
    // plus 999 ms.
    if (remainder < 0) {
        remainder += 1000;
        --seconds;
    }
    const int64_t localSeconds = seconds + localOffsetSeconds(seconds) + kEpochOffsetSeconds;
    // A second is 10,000,000 ticks and a millisecond 10,000: 1500 ms after the epoch at UTC offset
    // 0 gives 621355968015000000.
    return std::to_string(localSeconds * 10000000LL + remainder * 10000LL);
}

WebDebugLogger* TWebDebug::getWebLogger() {
    if (WebDebugLogger* existing = webLogger.get()) return existing;
    auto* object = engine::GameObject::create("WebDebugLogger");
    object->setDontDestroyOnLoad(true);
    WebDebugLogger* logger = object->addComponent<WebDebugLogger>();
    webLogger = logger;
    // The user is stamped only when a logger is created, so it stays the same while that logger is
    // reused.
    user = "\"user\":\"" + localTicksNow() + "\"";
    return logger;
}

void TWebDebug::reset() {
    ready = false;
    game = "\"game\":\"snorvy\"";
    user = "\"user\":\"none\"";
    webLogger = nullptr;
}
