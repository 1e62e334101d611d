/*
 * Converts the board to and from JSON text and keeps that text in the player's saved state. save
 * and load wrap toText and fromText; load drops the success flag, so a caller that must tell bad
 * text from an empty board calls fromText itself.
 */
#include "progression/quests/QuestBoardStore.h"

#include "foundation/log/TDebug.h"
#include "progression/quests/QuestJson.h"
#include "state/store/GameStateController.h"

namespace QuestBoardStore {

std::string toText(const Board& board) {
    std::string text = "[";
    bool first = true;
    for (const auto& quest : board) {
        // Null entries are left out, so a board read back can be shorter than the one saved.
        if (!quest) continue;
        if (!first) text += ",";
        first = false;
        nlohmann::ordered_json object = *quest;
        text += object.dump();
    }
    text += "]";
    return text;
}

bool fromText(std::string_view text, Board& board) {
    board.clear();
    if (text.empty()) return true;
    try {
        nlohmann::json wrapped = nlohmann::json::parse("{\"array\":" + std::string(text) + "}");
        const nlohmann::json& list = wrapped.at("array");
        // Thrown so that a non-list ends in the catch below, which also discards quests read
        // before a bad one.
        if (!list.is_array()) throw nlohmann::json::type_error::create(302, "the board is not a list", &list);
        for (const auto& item : list)
            board.push_back(std::make_shared<QuestDefinition>(item.get<QuestDefinition>()));
        return true;
    } catch (const std::exception& e) {
        board.clear();
        TDebug::LogError(std::string("[QuestController] Exception loading JSON: ") + e.what());
        return false;
    }
}

void save(std::string_view playerKey, const Board& board) {
    try {
        // The text is complete before anything is stored, so a failing dump cannot replace the old
        // board.
        std::string text = toText(board);
        GameStateController::setPlayerStringForKey(playerKey, text);
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[QuestController] Exception saving JSON: ") + e.what());
    }
}

Board load(std::string_view playerKey) {
    Board board;
    fromText(GameStateController::playerStringForKey(playerKey, ""), board);
    return board;
}

} // namespace QuestBoardStore
