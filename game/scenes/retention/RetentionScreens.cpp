/*
 * Builds the retention screens one after another, each from the same menu root.
 */
#include "game/scenes/retention/RetentionScreens.h"

void buildRetentionScreens(const MenuRoot& root) {
    buildAchievementsScreen(root);
    buildDailyRewardScreen(root);
    buildReminderQuestionScreen(root);
    buildRateMeScreen(root);
    buildPlatformScreens(root);
}
