#pragma once
// Boot step that starts the player segments; it must come after the player state store's step.
// Without a controller the boot stops here.

#include "foundation/boot/BootableComponent.h"

class SegmentControllerBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
};
