#pragma once
// Boot step right after the player state store: reads the session driver's progress ("pto") and
// the avatar record ("avac"), so every later step (analytics' app-start event, the screens) sees
// the player's balances and parts. A new player's starting weapons need the configuration and are
// given by the avatar step's second phase.

#include "foundation/boot/BootableComponent.h"

class PlayerRecordsBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
};
