/*
 * Formats libasound's error callbacks into single log lines, accepting them only from the thread
 * that installed the handler.
 */
#include "engine/desktop/AlsaMessages.h"

#include "engine/core/Log.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <thread>

namespace engine::desktop {
namespace {

std::thread::id g_mainThread;

void toLog(const char* file, int line, const char* function, int error, const char* format, ...) {
    if (std::this_thread::get_id() != g_mainThread) return;
    // Longer messages are cut to 511 characters plus the terminator.
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string message = std::string("[ALSA] ") + text;
    if (error != 0) message += std::string(": ") + snd_strerror(error);
    message += " (" + std::string(file != nullptr ? file : "?") + ":" + std::to_string(line) + ", " +
               (function != nullptr ? function : "?") + ")";
    Log::info(message);
}

} // namespace

void routeAlsaMessagesToLog() {
    // Stored before the handler goes in, since toLog compares each calling thread with it and
    // would otherwise drop everything.
    g_mainThread = std::this_thread::get_id();
    snd_lib_error_set_handler(&toLog);
}

} // namespace engine::desktop
