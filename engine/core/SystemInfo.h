#pragma once
// Facts of the installation that platform services ask for: the application's identifier (its
// package or bundle id) and an identifier of this device for this game, made once at random and
// kept in the preferences.

#include <string>
#include <string_view>

namespace engine {

class SystemInfo {
public:
    static constexpr std::string_view applicationIdentifier = "com.snorvy.quest";
    static constexpr std::string_view deviceIdentifierKey = "engine.deviceUniqueIdentifier";

    // 32 lower-case hex digits.
    static std::string deviceUniqueIdentifier();
};

} // namespace engine
