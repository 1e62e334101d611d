#pragma once
// Builds the wilds quest of one camp from the enemy roster and the background list. Every run of
// roster-size levels starting at a multiple of the roster size plus one meets each enemy once, in
// an order fixed by that run's number; each camp keeps one background, repeating in list order.
#include "foundation/random/PRNG.h"
#include "gameplay/quests/QuestDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace WildsQuestBuilder {

// The roster shuffled by the given generator; equal seeds give equal orders.
std::vector<std::string> shuffledRoster(std::vector<std::string> roster, PRNG& prng);

// Names are used lower-cased. An empty roster or background list leaves the names empty, and a
// start level below 1 starts at level 1.
std::shared_ptr<QuestDefinition> build(int startLevel, const std::vector<std::string>& roster,
                                       const std::vector<std::string>& backgrounds, int campSize);

} // namespace WildsQuestBuilder
