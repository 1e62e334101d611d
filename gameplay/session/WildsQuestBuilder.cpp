/*
 * Fills a quest with campSize consecutive levels, taking each level's enemy from a shuffled copy
 * of the roster. The level's cycle, (level - 1) / roster size, seeds the generator, so building
 * the same camp again from the same lists gives the same enemies. build shuffles once at the start
 * and again when the levels cross into another cycle.
 */
#include "gameplay/session/WildsQuestBuilder.h"

#include "foundation/log/TDebug.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace {

// std::tolower is undefined for negative char values, hence the unsigned char parameter.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

namespace WildsQuestBuilder {

std::vector<std::string> shuffledRoster(std::vector<std::string> roster, PRNG& prng) {
    for (int k = static_cast<int>(roster.size()); k >= 2; --k) {
        int j = prng.Range(0, k);
        std::swap(roster[static_cast<size_t>(j)], roster[static_cast<size_t>(k - 1)]);
    }
    return roster;
}

std::shared_ptr<QuestDefinition> build(int startLevel, const std::vector<std::string>& roster,
                                       const std::vector<std::string>& backgrounds, int campSize) {
    auto quest = std::make_shared<QuestDefinition>();
    quest->IsWildsQuest = true;
    // Level 0 or below has no place in the roster cycle (a negative index into the roster).
    if (startLevel < 1) {
        TDebug::LogWarning("[PlaytimeOverseer] generateWildsQuest - invalid start level " +
                           std::to_string(startLevel) + ", starting at level 1");
        startLevel = 1;
    }
    if (campSize <= 0) campSize = 5;
    if (roster.empty()) TDebug::LogError("[PlaytimeOverseer] generateWildsQuest - the enemy roster is empty");

    const int rosterSize = static_cast<int>(roster.size());
    int cycle = rosterSize > 0 ? (startLevel - 1) / rosterSize : 0;
    PRNG prng(false, static_cast<uint64_t>(cycle));
    std::vector<std::string> order = shuffledRoster(roster, prng);
    for (int i = 0; i < campSize; ++i) {
        const int level = startLevel + i;
        std::string enemy;
        if (rosterSize > 0) {
            const int levelCycle = (level - 1) / rosterSize;
            // A camp can straddle two cycles: with 4 enemies and levels 3 to 7, level 5 gives 4 /
            // 4 = 1, so the generator is reseeded with 1. The shuffle starts from roster, not from
            // order, to match a camp that begins inside that cycle.
            if (levelCycle != cycle) {
                cycle = levelCycle;
                prng.seed(static_cast<uint64_t>(cycle));
                order = shuffledRoster(roster, prng);
            }
            enemy = lowered(order[static_cast<size_t>((level - 1) % rosterSize)]);
        }
        quest->Stages.push_back({level, std::move(enemy)});
    }
    if (!backgrounds.empty()) {
        // With camps of 5 and 3 backgrounds, start level 16 gives 15 / 5 % 3 = 0, the first
        // background again.
        const size_t index = static_cast<size_t>((startLevel - 1) / campSize) % backgrounds.size();
        quest->BackgroundName = lowered(backgrounds[index]);
    } else {
        TDebug::LogError("[PlaytimeOverseer] generateWildsQuest - there are no backgrounds");
    }
    return quest;
}

} // namespace WildsQuestBuilder
