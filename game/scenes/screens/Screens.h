#pragma once
// The builders of the game's screens, one per file, each adding its panel and UI group to the
// interface scene's menu root.

struct MenuRoot;

class PanelMover;

PanelMover* buildTitleScreen(const MenuRoot& root);
void buildGameViewScreen(const MenuRoot& root);
void buildPotionTutorialScreen(const MenuRoot& root);
void buildLevelSelectScreen(const MenuRoot& root);
void buildOptionsScreen(const MenuRoot& root);
void buildCreditsScreen(const MenuRoot& root);
void buildOtherGamesScreen(const MenuRoot& root);
// The choice between this device's save and a differing one in the cloud ("SaveGamePanel").
void buildCloudSaveScreen(const MenuRoot& root);

// The title, the fight's HUD, the level list, the options, the credits and the other games (the potion card
// is built on its own, above every screen).
void buildFirstRunScreens(const MenuRoot& root);
