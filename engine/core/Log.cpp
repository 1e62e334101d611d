/*
 * Prints log messages to stderr, filtered by severity and coloured on a terminal, and hands each
 * one, colour tags included, to the registered listeners. The severity shortcuts go through write,
 * which reads the settings and copies the listeners under one mutex, then prints and calls them
 * after releasing it. The setters take the same lock, so settings and listeners can change while
 * other threads log.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"
#include "engine/core/StackTrace.h"

#include <cstdio>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextToken = 1;
    // Printing needs stderrOn set, stderrSilent clear and a severity of at least stderrMinimum.
    // The three are independent, so changing one leaves the others as they were.
    bool stderrOn = true;
    LogType stderrMinimum = LogType::Info;
    bool stderrSilent = false;
};

LogState& state() {
    static LogState s;
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string Log::toAnsi(std::string_view message, bool colours) {
    std::string out;
    out.reserve(message.size() + 16);
    size_t i = 0;
    while (i < message.size()) {
        // An opening tag is exactly 15 characters: 8 of prefix, 6 hex digits and the closing
        // bracket at offset 14. The digits ff8000 give 255, 128 and 0, written as a 24-bit
        // foreground escape. With a bad digit the tag is copied through as plain text.
        if (message.compare(i, 8, "<color=#") == 0 && i + 15 <= message.size() && message[i + 14] == '>') {
            int rgb[3];
            bool ok = true;
            for (int k = 0; k < 3; ++k) {
                int hi = hexDigit(message[i + 8 + k * 2]);
                int lo = hexDigit(message[i + 9 + k * 2]);
                ok = ok && hi >= 0 && lo >= 0;
                rgb[k] = hi * 16 + lo;
            }
            if (ok) {
                if (colours)
                    out += "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" +
                           std::to_string(rgb[2]) + "m";
                i += 15;
                continue;
            }
        }
        if (message.compare(i, 8, "</color>") == 0) {
            if (colours) out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += message[i++];
    }
    return out;
}

void Log::write(LogType type, std::string_view message, const Object* context) {
    auto& s = state();
    std::vector<Listener> listeners;
    bool toStderr;
    {
        std::lock_guard lock(s.mutex);
        toStderr =
            s.stderrOn && !s.stderrSilent && static_cast<int>(type) >= static_cast<int>(s.stderrMinimum);
        // The copy lets the calls below run without the lock, so a listener may itself log or
        // remove itself without deadlock. One removed meanwhile can still receive this message.
        listeners.reserve(s.listeners.size());
        for (auto& [token, l] : s.listeners)
            listeners.push_back(l);
    }
    if (toStderr) {
        // Asked once, at the first printed line, so a later redirection of stderr goes unnoticed.
        static const bool tty = isatty(fileno(stderr)) != 0;
        std::string line = toAnsi(message, tty);
        if (context != nullptr) line += " (" + context->name() + ")";
        const char* prefix = type == LogType::Error     ? (tty ? "\x1b[31mError:\x1b[0m " : "Error: ")
                             : type == LogType::Warning ? (tty ? "\x1b[33mWarning:\x1b[0m " : "Warning: ")
                                                        : "";
        // The text is an argument and not the format, so percent signs in a message print as they
        // are.
        std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
    }
    // The stack is only worth its cost for an error someone listens to (the frame capture writes it
    // beside the error); it is this thread's, the one that met the error.
    const std::string stack =
        type == LogType::Error && !listeners.empty() ? currentStackTrace(1) : std::string();
    for (auto& l : listeners)
        l(message, stack, type);
}

void Log::info(std::string_view message, const Object* context) {
    write(LogType::Info, message, context);
}
void Log::warning(std::string_view message, const Object* context) {
    write(LogType::Warning, message, context);
}
void Log::error(std::string_view message, const Object* context) {
    write(LogType::Error, message, context);
}

int Log::addListener(Listener listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.listeners.emplace_back(token, std::move(listener));
    return token;
}

// An unknown or already removed token matches nothing and changes nothing.
void Log::removeListener(int token) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [token](auto& p) { return p.first == token; });
}

void Log::setStderrMinimum(LogType minimum) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrMinimum = minimum;
}

void Log::setStderrSilent(bool silent) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrSilent = silent;
}

void Log::setStderrEnabled(bool enabled) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrOn = enabled;
}

// Reports the on switch alone, so it can be true while silence or the minimum severity holds lines
// back.
bool Log::stderrEnabled() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.stderrOn;
}

} // namespace engine
