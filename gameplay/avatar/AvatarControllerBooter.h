#pragma once
// Boot step of the avatar controller, after the configuration step: the first phase builds the
// template maps, the second (after every step's first phase) reads "avac" where the early read
// could not finish it.

#include "foundation/boot/BootableComponent.h"

class AvatarControllerBooter : public BootableComponent {
public:
    AvatarControllerBooter() { needsCompletion = true; }
    void bootstrap(Completion completion) override;
    void bootstrapDidComplete(Completion completion) override;
};
