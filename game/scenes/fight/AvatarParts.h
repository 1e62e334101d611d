#pragma once
// The hero's bodies, weapons and hats: scene data of the avatar controller.

class AvatarController;

void fillAvatarTemplates(AvatarController& avatars);
