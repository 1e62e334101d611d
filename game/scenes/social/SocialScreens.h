#pragma once
// The screens of the social and support services: the friends screens (the log-in prompt, the
// friends list with its rewards, the log-in error), the share preview and the share card, and the
// support-code entry.

struct MenuRoot;

void buildFriendsScreens(const MenuRoot& root);
void buildShareScreen(const MenuRoot& root);
// The card the share camera captures: its own camera and canvas, off screen.
void buildShareCard();
void buildSupportCodeScreen(const MenuRoot& root);

// All of them.
void buildSocialScreens(const MenuRoot& root);
