#pragma once
// The quest board's stored form under one player string: "[" + each quest's compact JSON object
// + "]". Reading never throws: bad text is logged and reads as an empty board; a failed write
// leaves the stored text as it was.
#include "gameplay/quests/QuestDefinition.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QuestBoardStore {

using Board = std::vector<std::shared_ptr<QuestDefinition>>;

std::string toText(const Board& board);
// False (and a log line) when the text is not a list of quests; the board is then empty.
bool fromText(std::string_view text, Board& board);

void save(std::string_view playerKey, const Board& board);
Board load(std::string_view playerKey);

} // namespace QuestBoardStore
