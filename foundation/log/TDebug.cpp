/*
 * Routes each log call through a replaceable static sink to the engine's log. SetLogLevel decides
 * which sinks are real and which do nothing, and SetLogFormat decides how a real sink writes its
 * text. A message passes from the public call to its sink, then through formatMessage, then to
 * engine::Log. Until SetLogLevel is first called the sinks are the empty ones, so nothing gets
 * through.
 */
#include "foundation/log/TDebug.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cstdio>

namespace {
// The sinks are called without a test, and calling an empty std::function throws, so a closed sink
// needs a real function that does nothing.
void EmptyDelegate(std::string_view, const engine::Object*) {}
void EmptyLogColorStringDelegate(std::string_view, std::string_view, const engine::Object*) {}
void EmptyLogColorColorDelegate(const engine::Color&, std::string_view, const engine::Object*) {}
} // namespace

TDebug::LogDelegate TDebug::logDelegate = EmptyDelegate;
TDebug::LogDelegate TDebug::logWarningDelegate = EmptyDelegate;
TDebug::LogDelegate TDebug::logErrorDelegate = EmptyDelegate;
TDebug::LogColorStringDelegate TDebug::logColorStringDelegate = EmptyLogColorStringDelegate;
TDebug::LogColorColorDelegate TDebug::logColorColorDelegate = EmptyLogColorColorDelegate;
TDebug::FormatMessageDelegate TDebug::formatMessage = TDebug::StandardFormat;
TDebug::LogFormat TDebug::currentFormat = TDebug::LogFormat::Standard;
// Reserved once and reused by the coloured lines, so text within 256 characters needs no growth
// while it is put together.
std::string TDebug::strBuilder = [] {
    std::string s;
    s.reserve(256);
    return s;
}();

void TDebug::ClearDelegates() {
    logDelegate = EmptyDelegate;
    logWarningDelegate = EmptyDelegate;
    logErrorDelegate = EmptyDelegate;
    logColorStringDelegate = EmptyLogColorStringDelegate;
    logColorColorDelegate = EmptyLogColorColorDelegate;
}

// Plain and coloured lines open together, since both end up as info in the engine's log.
void TDebug::AssignLogDelegates() {
    logDelegate = EngineLog;
    logColorStringDelegate = EngineLogColorString;
    logColorColorDelegate = EngineLogColorColor;
}
void TDebug::AssignWarningLogDelegates() {
    logWarningDelegate = EngineLogWarning;
}
void TDebug::AssignErrorLogDelegates() {
    logErrorDelegate = EngineLogError;
}

void TDebug::SetLogLevel(LogLevel level) {
    // Closes everything first; otherwise going from All to ErrorOnly would leave the info and
    // warning sinks bound.
    ClearDelegates();
    // Lines the engine writes itself follow the same level on the terminal.
    engine::Log::setStderrSilent(level == LogLevel::None);
    // ErrorOnly and None both give Error here; what sets None apart is the silent flag above.
    engine::Log::setStderrMinimum(level == LogLevel::All               ? engine::LogType::Info
                                  : level == LogLevel::WarningAndAbove ? engine::LogType::Warning
                                                                       : engine::LogType::Error);
    switch (level) {
    case LogLevel::All:
        AssignLogDelegates();
        AssignWarningLogDelegates();
        AssignErrorLogDelegates();
        break;
    case LogLevel::WarningAndAbove:
        AssignWarningLogDelegates();
        AssignErrorLogDelegates();
        break;
    case LogLevel::ErrorOnly:
        AssignErrorLogDelegates();
        break;
    // None lands here and keeps the empty sinks.
    default:
        break;
    }
}

// A value other than Timestamped falls back to Standard. The stored format and the function change
// together, so logFormat() reports what is in use; the level is not touched.
void TDebug::SetLogFormat(LogFormat format) {
    currentFormat = format == LogFormat::Timestamped ? LogFormat::Timestamped : LogFormat::Standard;
    formatMessage = currentFormat == LogFormat::Timestamped ? TimestampedFormat : StandardFormat;
}

TDebug::LogFormat TDebug::logFormat() {
    return currentFormat;
}

void TDebug::Log(std::string_view message, const engine::Object* context) {
    logDelegate(message, context);
}
void TDebug::LogWarning(std::string_view message, const engine::Object* context) {
    logWarningDelegate(message, context);
}
void TDebug::LogError(std::string_view message, const engine::Object* context) {
    logErrorDelegate(message, context);
}

// The colour is passed as bare hex digits, because the sink adds the "#" itself.
void TDebug::LogRed(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("ff4747", m, c);
}
void TDebug::LogDarkRed(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("8b0000", m, c);
}
void TDebug::LogOrange(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("ff7247", m, c);
}
void TDebug::LogYellow(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("ffff47", m, c);
}
void TDebug::LogGreen(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("46eb5d", m, c);
}
void TDebug::LogLtBlue(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("66feff", m, c);
}
void TDebug::LogBlue(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("0099c1", m, c);
}
void TDebug::LogPurple(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("b366ff", m, c);
}
void TDebug::LogPink(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("ff80fb", m, c);
}
void TDebug::LogSeaFoam(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("00ff80", m, c);
}
void TDebug::LogSalmon(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("ff6666", m, c);
}
void TDebug::LogChatreuse(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("afff00", m, c);
}
void TDebug::LogCarnation(std::string_view m, const engine::Object* c) {
    logColorStringDelegate("ff6fcf", m, c);
}
void TDebug::LogColor(const engine::Color& color, std::string_view m, const engine::Object* c) {
    logColorColorDelegate(color, m, c);
}

std::string TDebug::timeStr() {
    // The default text of a 32-bit float: up to seven significant digits.
    char buf[32];
    // 12.5 gives "[12.5] ", while 10000000 has eight digits and turns to exponent form, "[1e+07]
    // ".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(engine::Time::timeSinceLevelLoad()));
    return std::string("[") + buf + "] ";
}

std::string TDebug::ColorToHex(const engine::Color32& color) {
    char buf[8];
    // Six digits and the terminating zero fit the eight bytes. The padding to two digits matters:
    // red 255, green 128, blue 0 must give "FF8000", not "FF800".
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", color.r, color.g, color.b);
    return buf;
}

std::string TDebug::StandardFormat(std::string_view message) {
    return std::string(message);
}
std::string TDebug::TimestampedFormat(std::string_view message) {
    return timeStr() + std::string(message);
}

// Formatting happens only in the real sinks, so a filtered message never builds a string or reads
// the clock. As formatMessage is looked up on each call, a new format applies from the next
// message.
void TDebug::EngineLog(std::string_view message, const engine::Object* context) {
    engine::Log::info(formatMessage(message), context);
}
void TDebug::EngineLogWarning(std::string_view message, const engine::Object* context) {
    engine::Log::warning(formatMessage(message), context);
}
void TDebug::EngineLogError(std::string_view message, const engine::Object* context) {
    engine::Log::error(formatMessage(message), context);
}

void TDebug::EngineLogColorString(std::string_view color, std::string_view message,
                                  const engine::Object* context) {
    strBuilder.clear();
    // The formatted text goes inside the tags, so a timestamp takes the colour too:
    // "<color=#ff4747>[12.5] text</color>".
    strBuilder.append("<color=#").append(color).append(">").append(formatMessage(message)).append("</color>");
    engine::Log::info(strBuilder, context);
}

void TDebug::EngineLogColorColor(const engine::Color& color, std::string_view message,
                                 const engine::Object* context) {
    // The temporary hex string lives until this call returns, which is long enough for the
    // string_view that refers to it.
    EngineLogColorString(ColorToHex(engine::Color32(color)), message, context);
}
