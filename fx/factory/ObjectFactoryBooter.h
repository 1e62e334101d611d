#pragma once
// Boot step that readies the scene's object factory. Without a factory the boot stops here.

#include "foundation/boot/BootableComponent.h"

class ObjectFactoryBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
};
