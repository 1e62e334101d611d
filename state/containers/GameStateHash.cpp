/*
 * Keeps an ordered list of key/value texts under one player key, as a single comma-separated text
 * that alternates keys and values. load() fills the list from the player state, the getters search
 * it and parse on demand, and the setters change it in memory. Changes do not reach the player
 * state until save() is called.
 */
#include "state/containers/GameStateHash.h"

#include "foundation/config/MathfExtensions.h"
#include "foundation/log/TDebug.h"
#include "state/store/GameStateController.h"
#include "state/store/ValueText.h"

#include <algorithm>

GameStateHash::GameStateHash(std::string key) : stateKey(std::move(key)) {
    load();
}

void GameStateHash::load() {
    gameState.clear();
    std::optional<std::string> raw = GameStateController::playerStringForKey(stateKey);
    if (!raw || raw->empty()) return;
    std::vector<std::string_view> items;
    std::string_view text = *raw;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(separator, start);
        // The items are views into raw, which must stay unchanged until the pairs below are copied
        // out.
        items.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + separator.size();
    }
    // A last key without a value is dropped: "a,1,b" gives only a = 1. A repeated key keeps its
    // first place but takes the last value, so "a,1,a,2" gives a = 2.
    for (size_t i = 0; i + 1 < items.size(); i += 2) {
        auto it = std::find_if(gameState.begin(), gameState.end(),
                               [&](const auto& p) { return p.first == items[i]; });
        if (it != gameState.end())
            it->second = std::string(items[i + 1]);
        else
            gameState.emplace_back(std::string(items[i]), std::string(items[i + 1]));
    }
}

void GameStateHash::save() {
    saveString.clear();
    for (size_t i = 0; i < gameState.size(); ++i) {
        if (i > 0) saveString += separator;
        saveString += gameState[i].first;
        saveString += separator;
        saveString += gameState[i].second;
    }
    GameStateController::setPlayerStringForKey(stateKey, saveString);
}

// The pairs in memory stay, so a later save() stores the record again.
void GameStateHash::removeFromState() {
    GameStateController::removePlayerKey(stateKey);
}

const std::string* GameStateHash::find(std::string_view key) const {
    for (const auto& [k, v] : gameState)
        if (k == key) return &v;
    return nullptr;
}

std::string GameStateHash::stringForKey(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = find(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

// The default is returned for a missing key and handed to parseInt() for a present one.
int GameStateHash::intForKey(std::string_view key, int defaultValue) const {
    const std::string* value = find(key);
    return value != nullptr ? MathfExtensions::parseInt(*value, defaultValue) : defaultValue;
}

float GameStateHash::floatForKey(std::string_view key, float defaultValue) const {
    const std::string* value = find(key);
    return value != nullptr ? MathfExtensions::parseFloat(*value, defaultValue) : defaultValue;
}

double GameStateHash::doubleForKey(std::string_view key, double defaultValue) const {
    const std::string* value = find(key);
    return value != nullptr ? MathfExtensions::parseDouble(*value, defaultValue) : defaultValue;
}

bool GameStateHash::boolForKey(std::string_view key, bool defaultValue) const {
    const std::string* value = find(key);
    return value != nullptr ? MathfExtensions::parseBool(*value, defaultValue) : defaultValue;
}

// Refuses separators because the text has no escaping: a value "1,2" would be read back as two
// items and shift the pairs after it. A refused pair leaves the old value in place. An existing
// key is changed where it stands; a new one goes to the end.
void GameStateHash::setValueForKey(std::string_view key, std::string_view value) {
    if (key.find(separator) != std::string_view::npos || value.find(separator) != std::string_view::npos) {
        TDebug::LogError("[GameStateHash] Refused the pair '" + std::string(key) + "' of '" + stateKey +
                         "': keys and values must not hold \",\"");
        return;
    }
    for (auto& [k, v] : gameState)
        if (k == key) {
            v = std::string(value);
            return;
        }
    gameState.emplace_back(std::string(key), std::string(value));
}

// Without this overload a string literal would pick the bool one, since a pointer converts to bool
// ahead of the user-defined conversion to string_view.
void GameStateHash::setValueForKey(std::string_view key, const char* value) {
    setValueForKey(key, value != nullptr ? std::string_view(value) : std::string_view());
}
void GameStateHash::setValueForKey(std::string_view key, int value) {
    setValueForKey(key, std::to_string(value));
}
void GameStateHash::setValueForKey(std::string_view key, float value) {
    setValueForKey(key, ValueText::ofFloat(value));
}
void GameStateHash::setValueForKey(std::string_view key, double value) {
    setValueForKey(key, ValueText::ofDouble(value));
}
void GameStateHash::setValueForKey(std::string_view key, bool value) {
    setValueForKey(key, std::string_view(value ? "True" : "False"));
}

void GameStateHash::removeKey(std::string_view key) {
    gameState.erase(
        std::remove_if(gameState.begin(), gameState.end(), [&](const auto& p) { return p.first == key; }),
        gameState.end());
}
