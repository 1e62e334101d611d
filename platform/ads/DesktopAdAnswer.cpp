#include "platform/ads/DesktopAdAnswer.h"

#include <cctype>
#include <string>

namespace platform {

std::optional<DesktopAdAnswer> desktopAdAnswerFromName(std::string_view name) {
    std::string key;
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-')
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == "fill") return DesktopAdAnswer::Fill;
    if (key == "nofill") return DesktopAdAnswer::NoFill;
    if (key == "error") return DesktopAdAnswer::Error;
    if (key == "skip") return DesktopAdAnswer::Skip;
    return std::nullopt;
}

std::string_view desktopAdAnswerName(DesktopAdAnswer answer) {
    switch (answer) {
    case DesktopAdAnswer::Fill:
        return "fill";
    case DesktopAdAnswer::NoFill:
        return "nofill";
    case DesktopAdAnswer::Error:
        return "error";
    case DesktopAdAnswer::Skip:
        return "skip";
    }
    return "fill";
}

} // namespace platform
