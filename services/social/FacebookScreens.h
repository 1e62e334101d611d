#pragma once
// What the friends screens share: the group they return to when the player leaves them.

#include <string>

namespace FacebookScreens {

inline constexpr const char* defaultReturnGroup = "QuestPanel";

// The group the screen that opened the friends screens asked to return to; the quest board when
// none was remembered. Switching between the log-in prompt and the friends screen keeps it, so
// the player comes back to the wardrobe when that is where they came from.
std::string returnGroup();

} // namespace FacebookScreens
