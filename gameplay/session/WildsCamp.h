#pragma once
// The size of one camp of the wilds, read in one place: the session driver, the quest guild, the
// campfire and the level list all divide by it, so a missing or broken value must never reach
// them as 0 or a negative number.

namespace WildsCamp {

inline constexpr int defaultLevelsPerCamp = 5;

// kLevelsPerCampInTheWildsKey, or 5 when that is missing, 0 or less.
int levelsPerCamp();

// The campfire number of a level: levels 1..L are campfire 1, L+1..2L campfire 2, and so on.
// Levels below 1 count as level 1.
int campfireNumberForLevel(int level);

} // namespace WildsCamp
