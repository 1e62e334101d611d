#pragma once
// The engine's log: three severities, an optional context object, rich-text colour tags
// ("<color=#rrggbb>...</color>"), a stderr sink and listeners.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogType { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;

    static void info(std::string_view message, const Object* context = nullptr);
    static void warning(std::string_view message, const Object* context = nullptr);
    static void error(std::string_view message, const Object* context = nullptr);
    static void write(LogType type, std::string_view message, const Object* context = nullptr);

    // Listeners receive every message, an error with the stack of the thread that logged it; the
    // token removes the listener again.
    static int addListener(Listener listener);
    static void removeListener(int token);

    // The stderr sink is on by default; tests that record lines may turn it off.
    static void setStderrEnabled(bool enabled);
    static bool stderrEnabled();
    // The least severity the stderr sink prints (Info: everything); listeners still hear every
    // line. The game's log level sets it, so a quiet game is quiet for engine lines too.
    static void setStderrMinimum(LogType minimum);
    // Prints nothing at all on stderr.
    static void setStderrSilent(bool silent);

    // Rich-text colour tags become ANSI colours on a terminal and vanish elsewhere.
    static std::string toAnsi(std::string_view message, bool colours);
};

} // namespace engine
