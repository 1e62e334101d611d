/*
 * Numbers campfires by integer division: with camps of 5, level 5 gives 4 / 5 + 1 = 1 and level 6
 * gives 2.
 */
#include "gameplay/session/WildsCamp.h"

#include "foundation/config/EnvironmentController.h"
#include "gameplay/config/GameplayTuningKeys.h"

namespace WildsCamp {

int levelsPerCamp() {
    const int value = EnvironmentController::intForKey(kLevelsPerCampInTheWildsKey);
    return value > 0 ? value : defaultLevelsPerCamp;
}

int campfireNumberForLevel(int level) {
    if (level < 1) level = 1;
    return (level - 1) / levelsPerCamp() + 1;
}

} // namespace WildsCamp
