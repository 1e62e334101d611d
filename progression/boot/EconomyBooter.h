#pragma once
// Boot step of the economy; must come before the configuration step so that the item commands
// exist when the configuration text runs. Completes on the next frame.

#include "foundation/boot/BootableComponent.h"

class EconomyBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
};
