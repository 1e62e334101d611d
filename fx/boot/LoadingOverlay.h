#pragma once
// Builds the loading overlay: a full-screen canvas drawn above everything else, with the game's
// title on a plain background, that swallows taps until it has faded away. It starts opaque;
// the game start calls startAnimation() on the returned panel to fade it out and remove it.

#include "engine/core/GameObject.h"

class BootLoadingPanel;

// parent: nullptr for a root object of the scene being built, or any object to hang it under.
BootLoadingPanel* buildLoadingOverlay(engine::GameObject* parent = nullptr);
