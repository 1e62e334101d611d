#include "progression/achievements/AchievementController.h"

#include "foundation/script/CommandDispatch.h"

void AchievementController::bootstrap() {
    CommandDispatch::shared().registerFunction("defineAchievement", [](Command& c) {
        if (AchievementController* achievements = instanceIfPresent()) achievements->defineAchievement(c);
    });
}

// The catalogue arrives later; until then the definitions are accepted and kept nowhere.
void AchievementController::defineAchievement(Command&) {}
