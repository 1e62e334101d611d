#pragma once
// Key/value pairs kept as one player key: key, ",", value, ",", key ... in insertion order.
// Keys compare exactly. Neither keys nor values may hold ",": such a pair is refused with an
// error line, since it would come back split and shifted.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GameStateHash {
public:
    static constexpr std::string_view separator = ",";

    explicit GameStateHash(std::string key);

    void load();
    void save();
    void reset() { gameState.clear(); }
    void removeFromState();
    int stateCount() const { return static_cast<int>(gameState.size()); }

    std::string stringForKey(std::string_view key, std::string_view defaultValue) const;
    // Absent, or present but unreadable: the caller's default.
    int intForKey(std::string_view key, int defaultValue) const;
    float floatForKey(std::string_view key, float defaultValue) const;
    double doubleForKey(std::string_view key, double defaultValue) const;
    bool boolForKey(std::string_view key, bool defaultValue) const;

    void setValueForKey(std::string_view key, std::string_view value);
    void setValueForKey(std::string_view key, const char* value);
    void setValueForKey(std::string_view key, int value);
    void setValueForKey(std::string_view key, float value);
    void setValueForKey(std::string_view key, double value);
    void setValueForKey(std::string_view key, bool value);
    void setValueForKey(std::string_view key, std::nullptr_t) { setValueForKey(key, std::string_view()); }
    void removeKey(std::string_view key);

    const std::vector<std::pair<std::string, std::string>>& pairs() const { return gameState; }

private:
    const std::string* find(std::string_view key) const;

    std::string stateKey;
    std::vector<std::pair<std::string, std::string>> gameState;
    std::string saveString;
};
