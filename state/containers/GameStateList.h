#pragma once
// An ordered list of values kept as one player key, joined by ",". An owner reads its record
// field by field in order (each with its default) and rewrites it whole after every change, so a
// field appended later reads as its default from an older save.
//
// Items have no escaping: a text item holding "," would come back as two items and shift every
// field after it, so such an item is refused (an empty item keeps its place) with an error line.

#include "foundation/helpers/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameStateList {
public:
    static constexpr std::string_view separator = ",";

    // Reads the key's text from the store.
    explicit GameStateList(std::string key);
    // Reads rawSave instead of the store (a key of another copy of the state).
    GameStateList(std::string key, std::optional<std::string_view> rawSave);

    void load();
    void load(std::optional<std::string_view> rawFile);
    void save();
    void reset();
    void removeFromState();
    int stateCount() const { return static_cast<int>(gameState.size()); }

    void pushState(int value);
    void pushState(long long value);
    void pushState(float value);
    void pushState(double value);
    void pushState(bool value);
    void pushState(const char* value);
    void pushState(std::string_view value);
    void pushState(const std::string& value) { pushState(std::string_view(value)); }
    void pushState(const DateTime& value);
    void pushState(std::nullptr_t);

    // Past the end each gives its default; an item that does not read gives 0 or false.
    int nextInt(int defaultValue);
    float nextFloat(float defaultValue);
    double nextDouble(double defaultValue);
    bool nextBool(bool defaultValue);
    std::string nextString(std::string_view defaultValue);
    // None past the end.
    std::optional<std::string> nextStringOrNone();
    // An item that does not read as a date-time logs a warning and gives the default.
    DateTime nextDate(const DateTime& defaultValue);

    const std::string& key() const { return stateKey; }
    const std::vector<std::string>& items() const { return gameState; }
    int position() const { return readIndex; }

private:
    const std::string* nextItem();

    std::string stateKey;
    std::vector<std::string> gameState;
    int readIndex = 0;
};
