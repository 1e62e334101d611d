/*
 * Keeps an ordered list of text items in memory and moves it to and from one player key through
 * GameStateController. Loading splits the key's text into gameState and sets readIndex back to the
 * start; the next calls then hand out items one by one through nextItem. The push calls append at
 * the end without moving readIndex, and nothing reaches the store until save joins the whole list.
 * An owner therefore has to read and push its fields in the same order.
 */
#include "state/containers/GameStateList.h"

#include "foundation/config/MathfExtensions.h"
#include "foundation/log/TDebug.h"
#include "state/store/GameStateController.h"
#include "state/store/ValueText.h"

GameStateList::GameStateList(std::string key) : stateKey(std::move(key)) {
    load();
}

GameStateList::GameStateList(std::string key, std::optional<std::string_view> rawSave)
    : stateKey(std::move(key)) {
    load(rawSave);
}

void GameStateList::load() {
    // raw owns the characters that the view passed on points into, so it has to live until load
    // has copied the items out.
    std::optional<std::string> raw = GameStateController::playerStringForKey(stateKey);
    load(raw ? std::optional<std::string_view>(*raw) : std::nullopt);
}

void GameStateList::load(std::optional<std::string_view> rawFile) {
    reset();
    // A missing key and an empty text both give a list with no items, not a list with one empty
    // item.
    if (!rawFile || rawFile->empty()) return;
    std::string_view text = *rawFile;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(separator, start);
        // "5,,True" gives "5", "" and "True". A trailing comma counts too: for "5," the second
        // pass starts at the text's end and adds an empty item.
        gameState.emplace_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + separator.size();
    }
}

void GameStateList::save() {
    std::string joined;
    for (size_t i = 0; i < gameState.size(); ++i) {
        if (i > 0) joined += separator;
        joined += gameState[i];
    }
    GameStateController::setPlayerStringForKey(stateKey, joined);
}

void GameStateList::reset() {
    gameState.clear();
    // Without this, a list filled again would go on reading from the old position.
    readIndex = 0;
}

void GameStateList::removeFromState() {
    GameStateController::removePlayerKey(stateKey);
}

void GameStateList::pushState(int value) {
    gameState.push_back(std::to_string(value));
}
void GameStateList::pushState(long long value) {
    gameState.push_back(std::to_string(value));
}
void GameStateList::pushState(float value) {
    gameState.push_back(ValueText::ofFloat(value));
}
void GameStateList::pushState(double value) {
    gameState.push_back(ValueText::ofDouble(value));
}
void GameStateList::pushState(bool value) {
    gameState.emplace_back(value ? "True" : "False");
}
// Without this overload a string literal would pick the bool one, since a pointer converts to bool
// before it converts to a string_view. A null pointer is stored as an empty item.
void GameStateList::pushState(const char* value) {
    if (value == nullptr)
        pushState(nullptr);
    else
        pushState(std::string_view(value));
}
void GameStateList::pushState(const DateTime& value) {
    gameState.push_back(ValueText::ofDateTime(value));
}
void GameStateList::pushState(std::nullptr_t) {
    gameState.emplace_back();
}

void GameStateList::pushState(std::string_view value) {
    if (value.find(separator) != std::string_view::npos) {
        TDebug::LogError("[GameStateList] Refused an item of '" + stateKey +
                         "' holding \",\": " + std::string(value));
        gameState.emplace_back();
        return;
    }
    gameState.emplace_back(value);
}

const std::string* GameStateList::nextItem() {
    // The position moves on even past the end, so a missing field still uses up its turn. The
    // pointer returned lasts only until the list changes.
    int i = readIndex++;
    return i >= 0 && i < stateCount() ? &gameState[static_cast<size_t>(i)] : nullptr;
}

int GameStateList::nextInt(int defaultValue) {
    const std::string* item = nextItem();
    return item != nullptr ? MathfExtensions::parseInt(*item, 0) : defaultValue;
}

float GameStateList::nextFloat(float defaultValue) {
    const std::string* item = nextItem();
    return item != nullptr ? MathfExtensions::parseFloat(*item, 0) : defaultValue;
}

double GameStateList::nextDouble(double defaultValue) {
    const std::string* item = nextItem();
    return item != nullptr ? MathfExtensions::parseDouble(*item, 0) : defaultValue;
}

bool GameStateList::nextBool(bool defaultValue) {
    const std::string* item = nextItem();
    return item != nullptr ? MathfExtensions::parseBool(*item, false) : defaultValue;
}

std::string GameStateList::nextString(std::string_view defaultValue) {
    const std::string* item = nextItem();
    return item != nullptr ? *item : std::string(defaultValue);
}

std::optional<std::string> GameStateList::nextStringOrNone() {
    const std::string* item = nextItem();
    return item != nullptr ? std::optional<std::string>(*item) : std::nullopt;
}

DateTime GameStateList::nextDate(const DateTime& defaultValue) {
    const std::string* item = nextItem();
    if (item == nullptr) return defaultValue;
    if (auto parsed = DateTime::parseInvariant(*item)) return *parsed;
    TDebug::LogWarning("[GameStateList] Could not parse time format: " + *item);
    return defaultValue;
}
