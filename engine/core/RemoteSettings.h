#pragma once
// Key/value texts delivered from outside the game (a JSON file named by the runner's settings).
// None by default. Keys keep the order of the file. Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RemoteSettings {
public:
    // Replaces the settings with the flat JSON object in the file: strings as they are, numbers and
    // booleans as their JSON text, null as an empty text; nested arrays and objects are skipped with
    // a warning. A missing or malformed file logs an error and leaves no settings. True on success.
    static bool loadFromFile(std::string_view path);
    // The same for JSON text already in memory; `origin` names it in log lines.
    static bool loadFromText(std::string_view json, std::string_view origin);

    static std::vector<std::string> keys();
    static int count();
    static bool hasKey(std::string_view key);
    static std::string getString(std::string_view key, std::string_view defaultValue = "");

    static void set(std::string_view key, std::string_view value);
    static void clear();
};

} // namespace engine
