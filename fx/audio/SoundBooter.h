#pragma once
// Boot step of the sound controller: builds the pool, the library copy and the switches, then
// completes on the next frame. Without a controller in the scene the boot stops here.

#include "foundation/boot/BootableComponent.h"

class SoundBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
};
