/*
 * Builds the guild's screens one after another under one menu root, so later panels draw above
 * earlier ones.
 */
#include "game/scenes/guild/GuildScreens.h"

void buildGuildScreens(const MenuRoot& root) {
    buildProgressStrip(root);
    buildQuestBoardScreen(root);
    buildQuestCompleteScreen(root);
    buildCheckpointScreen(root);
    buildContinueScreen(root);
    buildGameOverScreen(root);
    buildShopScreen(root);
    buildNotEnoughCoinsScreen(root);
}
