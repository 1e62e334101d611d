#pragma once
// Each layer's hooks, installed from that layer's one file here (the hooks of gameplay/ from
// GameplayWiring.cpp, and so on), so a missing hook always names where it belongs. Every start
// of the game runs them all, from the lowest layer up, before the first scene is built.

void wireFoundationHooks();
void wireStateHooks();
void wireUiHooks();
void wireFxHooks();
void wireGameplayHooks();
void wireProgressionHooks();
void wireServicesHooks();

// All of the above, in layer order.
void wireAllLayers();
