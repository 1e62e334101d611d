#include "game/scenes/screens/Screens.h"

void buildFirstRunScreens(const MenuRoot& root) {
    buildTitleScreen(root);
    buildGameViewScreen(root);
    buildLevelSelectScreen(root);
    buildOptionsScreen(root);
    buildCreditsScreen(root);
    // Above the fight: it can arrive in the middle of one.
    buildPotionTutorialScreen(root);
}
