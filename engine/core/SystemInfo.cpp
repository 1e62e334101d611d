#include "engine/core/SystemInfo.h"

#include "engine/core/PlayerPrefs.h"

#include <random>

namespace engine {

namespace {

bool isIdentifier(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    std::string stored = PlayerPrefs::getString(deviceIdentifierKey);
    if (isIdentifier(stored)) return stored;
    // Not the game's shared generator: tests seed that one, and the id must not repeat.
    std::random_device entropy;
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i)
        id += digits[entropy() & 0xf];
    PlayerPrefs::setString(deviceIdentifierKey, id);
    return id;
}

} // namespace engine
