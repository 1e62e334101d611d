#include "foundation/helpers/ConsoleText.h"

namespace ConsoleText {
namespace {
std::string wrap(std::string_view openingTag, std::string_view text) {
    std::string out;
    out.reserve(openingTag.size() + text.size() + 8);
    out.append(openingTag).append(text).append("</color>");
    return out;
}
} // namespace

std::string grey(std::string_view text) {
    return wrap("<color=grey>", text);
}
std::string pink(std::string_view text) {
    return wrap("<color=#FF66FF>", text);
}
std::string magenta(std::string_view text) {
    return wrap("<color=magenta>", text);
}
std::string white(std::string_view text) {
    return wrap("<color=white>", text);
}
std::string blue(std::string_view text) {
    return wrap("<color=#66CCFF>", text);
}
std::string green(std::string_view text) {
    return wrap("<color=green>", text);
}
std::string yellow(std::string_view text) {
    return wrap("<color=yellow>", text);
}
std::string red(std::string_view text) {
    return wrap("<color=red>", text);
}

} // namespace ConsoleText
