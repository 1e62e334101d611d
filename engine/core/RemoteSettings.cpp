/*
 * Keeps a list of key/value texts in one process-wide store that is built on first use. Both
 * loaders empty the store before they read, so a failed load leaves nothing behind and values set
 * earlier do not survive a load. The file loader passes its text on to the text loader, which
 * turns each member of the JSON object into a string. Lookups go through an index into the ordered
 * list.
 */
#include "engine/core/RemoteSettings.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace engine {
namespace {

struct Settings {
    std::vector<std::pair<std::string, std::string>> entries;
    // Maps each key to its position in entries. Single entries are not removed, so the positions
    // stay valid until clear() empties both containers together.
    std::map<std::string, size_t, std::less<>> index;

    void put(std::string key, std::string value) {
        auto it = index.find(key);
        if (it != index.end()) {
            // A repeated key takes the new value but keeps its first position in the order.
            entries[it->second].second = std::move(value);
            return;
        }
        // Must come before the next line, which moves key away.
        index.emplace(key, entries.size());
        entries.emplace_back(std::move(key), std::move(value));
    }
    void clear() {
        entries.clear();
        index.clear();
    }
};

Settings& settings() {
    static Settings s;
    return s;
}

} // namespace

bool RemoteSettings::loadFromFile(std::string_view path) {
    clear();
    std::string file(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::error("[RemoteSettings] could not open '" + file + "'; no remote settings");
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return loadFromText(buffer.str(), file);
}

bool RemoteSettings::loadFromText(std::string_view text, std::string_view origin) {
    using Json = nlohmann::ordered_json;
    clear();
    // With exceptions turned off, malformed or empty text gives a discarded value, which the next
    // test catches.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::error("[RemoteSettings] '" + std::string(origin) +
                   "' is not a JSON object of settings; no remote settings");
        return false;
    }
    Settings& s = settings();
    for (auto it = root.begin(); it != root.end(); ++it) {
        const Json& v = it.value();
        if (v.is_string()) {
            s.put(it.key(), v.get<std::string>());
        } else if (v.is_null()) {
            // Null also counts as primitive, so without this earlier branch it would be stored as
            // the text "null".
            s.put(it.key(), std::string());
        } else if (v.is_primitive()) {
            s.put(it.key(), v.dump());
        } else {
            Log::warning("[RemoteSettings] skipping '" + it.key() + "' in '" + std::string(origin) +
                         "': not a text, number or boolean");
        }
    }
    return true;
}

std::vector<std::string> RemoteSettings::keys() {
    std::vector<std::string> out;
    out.reserve(settings().entries.size());
    for (const auto& entry : settings().entries)
        out.push_back(entry.first);
    return out;
}

int RemoteSettings::count() {
    return static_cast<int>(settings().entries.size());
}

bool RemoteSettings::hasKey(std::string_view key) {
    return settings().index.find(key) != settings().index.end();
}

std::string RemoteSettings::getString(std::string_view key, std::string_view defaultValue) {
    const Settings& s = settings();
    auto it = s.index.find(key);
    // The default stands in for an absent key only: after loading {"a": null}, getString("a", "x")
    // gives an empty text, not "x".
    return it == s.index.end() ? std::string(defaultValue) : s.entries[it->second].second;
}

void RemoteSettings::set(std::string_view key, std::string_view value) {
    settings().put(std::string(key), std::string(value));
}

void RemoteSettings::clear() {
    settings().clear();
}

} // namespace engine
