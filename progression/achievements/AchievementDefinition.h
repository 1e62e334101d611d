#pragma once
// One achievement as the configuration text defines it ("defineAchievement", one line each).
// Achievements of one goal form a chain (level 1, 2, 3 ...), each naming the next.
//
// The line's tokens are read by position, empty ones included: a definition that leaves a field
// empty (no next achievement, no store id) keeps every later field in its place.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Command;

struct AchievementDefinition {
    static constexpr int kMissingInt = -99999;

    std::string achievementID; // also the tracker's player key and the title's text key
    std::string englishLoc;    // kept, read by nothing
    std::string flavorLocKey;  // the description's text key; its "<1>" takes a number
    std::string englishFlavor; // kept, read by nothing
    std::string behaviourKey;  // which tracker kind counts it
    std::string iconName;      // among the controller's icons
    std::string reward;        // a reward string ("c:100", "st:2")
    int goalCount = kMissingInt;
    std::string nextAchievementInChain; // empty or "none" ends the chain
    int chainNumber = kMissingInt;      // 1 starts a chain
    int chainTotal = kMissingInt;       // kept, read by nothing
    std::string gpgsID;                 // letter case kept
    std::string steamID;                // letter case kept; read by nothing
    float progress = 0;                 // percent, 0 to 100
    std::vector<std::string> args;      // further tokens, trimmed; read by nothing

    // The definition of a "defineAchievement" line. Tokens after the command name, in order: id,
    // English title, description key, English description, icon, behaviour, goal, reward, next
    // id, chain number, chain length, Play Games id, Steam id, then any further arguments.
    static std::shared_ptr<AchievementDefinition> fromCommand(const Command& command);
    // The same from the raw line.
    static std::shared_ptr<AchievementDefinition> fromLine(std::string_view line);

    bool hasNextInChain() const;
};
