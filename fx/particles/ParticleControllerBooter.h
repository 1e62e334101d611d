#pragma once
// Boot step that maps the particle effects and fills the pool with their first copies. Without a
// particle controller the boot stops here.

#include "foundation/boot/BootableComponent.h"

class ParticleControllerBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
};
