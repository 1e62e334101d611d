#pragma once
// The wardrobe ("AvatarCustomisationPanel": three carousels of bodies, weapons and hats around a
// preview of the hero, with the level of each part and the total level) and the prize machine
// ("PrizeMachinePanel": one random part for coins, duplicates levelling parts up).

struct MenuRoot;

void buildWardrobeScreen(const MenuRoot& root);
void buildPrizeMachineScreen(const MenuRoot& root);

// Both.
void buildWardrobeScreens(const MenuRoot& root);
