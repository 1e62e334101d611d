#pragma once
// Paying a finished guild quest exactly once, even when the game is closed or killed in between.
//
// When the last stage falls, the completed board and the quest's rewards, as owed, are stored in
// the same frame, so every save file holds both or neither. Paying grants every owed reward and
// clears the record in one frame, and only then announces the rewards one after another. The
// quest complete screen pays on Collect; a record still owed when the player is back at the board
// (the game was closed on the quest complete screen) is paid there.

#include "gameplay/quests/QuestDefinition.h"

#include <functional>
#include <vector>

namespace QuestRewardPayout {

inline constexpr const char* owedKey = "QC_PR";

// The last stage of a guild quest fell: saves the board and adds the quest's rewards to the owed
// record (a quest without rewards owes one potion).
void questDidComplete(const QuestDefinition& quest);

std::vector<QuestReward> owedRewards();
bool hasOwedRewards();

// Grants everything owed, clears the record, then announces each reward; `done` (may be empty)
// runs when the last announcement has closed, or at once when nothing was owed.
void payOwedRewards(std::function<void()> done);

} // namespace QuestRewardPayout
