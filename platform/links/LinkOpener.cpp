/*
 * Checks a web address and then hands it to a program or, in tests, to a list. Both openers ask
 * isWebAddress() first and leave through refuse() when it says no, so a test sees the same
 * refusals as the desktop.
 */
#include "platform/links/LinkOpener.h"

#include "engine/core/Log.h"
#include "platform/process/DetachedProgram.h"

#include <cctype>

namespace platform {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Returns false so that an opener can log and answer in one statement.
bool refuse(std::string_view who, std::string_view url) {
    engine::Log::warning("[" + std::string(who) + "] Refused to open \"" + std::string(url) +
                         "\": only http and https addresses are opened");
    return false;
}

} // namespace

bool LinkOpener::isWebAddress(std::string_view url) {
    size_t hostStart = 0;
    if (startsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (startsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    for (char c : url) {
        // Unsigned, so bytes of 0x80 and above, as in UTF-8 text, are not taken for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool DesktopLinkOpener::openURL(std::string_view url) {
    if (!isWebAddress(url)) return refuse("DesktopLinkOpener", url);
    const ProgramStart start = startDetachedProgram(program, {std::string(url)});
    if (!start.started) {
        engine::Log::warning("[DesktopLinkOpener] Could not open " + std::string(url) + ": " + program + " " +
                             start.failure);
        return false;
    }
    // True means that the program was started, not that a page was shown.
    return true;
}

bool RecordingLinkOpener::openURL(std::string_view url) {
    if (!isWebAddress(url)) return refuse("RecordingLinkOpener", url);
    opened.emplace_back(url);
    return true;
}

} // namespace platform
