#pragma once
// Starts the cloud front of the player state as a step of its own. Whether the cloud runs at all
// is a tuning value (kEnablePlatformCloudKey), and the player state boots before the configuration
// that holds it, so the game places this step after the configuration. It sits on the object of
// the GameStateController, which then leaves the cloud to it; it completes when the cloud first
// reports, as the controller's own step would.

#include "foundation/boot/BootableComponent.h"

class GameStateCloudBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
};
