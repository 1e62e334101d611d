/*
 * Declares a log front made only of static members, so level, format and sinks are shared by the
 * whole program and no object is needed. Public calls do nothing but forward to the private sinks,
 * which SetLogLevel binds. The format is a separate setting that real sinks apply to the text.
 * Either setting can change at any time and affects the messages that follow.
 */
#pragma once
// The game's one log front. The level is chosen once at start-up by rebinding the sinks, so a
// filtered message costs one call of an empty sink and no test.

#include "engine/core/Color.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
// Only pointers to it are passed on here, so the full definition is not needed.
class Object;
}

class TDebug {
public:
    // A higher value lets less through: WarningAndAbove drops plain and coloured lines, ErrorOnly
    // drops warnings as well.
    enum class LogLevel { All = 0, WarningAndAbove = 1, ErrorOnly = 2, None = 3 };
    enum class LogFormat { Standard = 0, Timestamped = 1 };

    using LogDelegate = std::function<void(std::string_view message, const engine::Object* context)>;
    using LogColorStringDelegate =
        std::function<void(std::string_view color, std::string_view message, const engine::Object* context)>;
    using LogColorColorDelegate = std::function<void(const engine::Color& color, std::string_view message,
                                                     const engine::Object* context)>;
    using FormatMessageDelegate = std::function<std::string(std::string_view message)>;

    // Replaces the earlier level completely and also sets what the engine's own lines may write to
    // the terminal.
    static void SetLogLevel(LogLevel level);
    static void SetLogFormat(LogFormat format);
    static LogFormat logFormat();

    // The context is handed to the engine's log as it is; the default is null, for a message tied
    // to no object.
    static void Log(std::string_view message, const engine::Object* context = nullptr);
    static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
    static void LogError(std::string_view message, const engine::Object* context = nullptr);

    // The named colours share one sink and count as info, so they appear at level All only,
    // whatever the colour suggests; LogRed is not an error.
    static void LogRed(std::string_view message, const engine::Object* context = nullptr);
    static void LogDarkRed(std::string_view message, const engine::Object* context = nullptr);
    static void LogOrange(std::string_view message, const engine::Object* context = nullptr);
    static void LogYellow(std::string_view message, const engine::Object* context = nullptr);
    static void LogGreen(std::string_view message, const engine::Object* context = nullptr);
    static void LogLtBlue(std::string_view message, const engine::Object* context = nullptr);
    static void LogBlue(std::string_view message, const engine::Object* context = nullptr);
    static void LogPurple(std::string_view message, const engine::Object* context = nullptr);
    static void LogPink(std::string_view message, const engine::Object* context = nullptr);
    static void LogSeaFoam(std::string_view message, const engine::Object* context = nullptr);
    static void LogSalmon(std::string_view message, const engine::Object* context = nullptr);
    static void LogChatreuse(std::string_view message, const engine::Object* context = nullptr);
    static void LogCarnation(std::string_view message, const engine::Object* context = nullptr);
    // Through the colour-value sink (bound at level All like the others).
    static void LogColor(const engine::Color& color, std::string_view message,
                         const engine::Object* context = nullptr);

    // "[" + seconds since the current scene loaded + "] "
    static std::string timeStr();
    // Red, green and blue bytes as upper-case hex, alpha dropped.
    static std::string ColorToHex(const engine::Color32& color);
    // Returns a copy of the text unchanged, to match the signature that formatMessage requires.
    static std::string StandardFormat(std::string_view message);
    static std::string TimestampedFormat(std::string_view message);

private:
    // Binds the empty sinks, never null ones, and leaves the format alone.
    static void ClearDelegates();
    static void AssignLogDelegates();
    static void AssignWarningLogDelegates();
    static void AssignErrorLogDelegates();
    // These match the delegate types, so they can be bound directly; they are reached only through
    // the sinks below.
    static void EngineLog(std::string_view message, const engine::Object* context);
    static void EngineLogWarning(std::string_view message, const engine::Object* context);
    static void EngineLogError(std::string_view message, const engine::Object* context);
    static void EngineLogColorString(std::string_view color, std::string_view message,
                                     const engine::Object* context);
    static void EngineLogColorColor(const engine::Color& color, std::string_view message,
                                    const engine::Object* context);

    // Must hold a callable at all times, because the public calls invoke the sinks unchecked.
    static LogDelegate logDelegate;
    static LogDelegate logWarningDelegate;
    static LogDelegate logErrorDelegate;
    static LogColorStringDelegate logColorStringDelegate;
    static LogColorColorDelegate logColorColorDelegate;
    // Used by the real sinks alone; set it together with currentFormat.
    static FormatMessageDelegate formatMessage;
    static LogFormat currentFormat;
    // Overwritten by each coloured line, so its content is of use only during that call.
    static std::string strBuilder;
};
