#pragma once
// The builders of the quest guild's screens, each adding its panels to the interface scene's menu
// root: the board, quest complete and the fight's stage strip, the campfire, continue, game over,
// not enough coins, the shop, and the award panels with their queue.

struct MenuRoot;

void buildQuestBoardScreen(const MenuRoot& root);
void buildQuestCompleteScreen(const MenuRoot& root);
void buildProgressStrip(const MenuRoot& root);
void buildCheckpointScreen(const MenuRoot& root);
void buildContinueScreen(const MenuRoot& root);
void buildGameOverScreen(const MenuRoot& root);
void buildNotEnoughCoinsScreen(const MenuRoot& root);
void buildShopScreen(const MenuRoot& root);
void buildAwardPanels(const MenuRoot& root);

// The screens above, in drawing order. The award panels are built on their own, after every
// other screen, so that a gift shows above whatever screen it arrives on.
void buildGuildScreens(const MenuRoot& root);
