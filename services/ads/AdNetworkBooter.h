#pragma once
// The ads' boot step. It acts in the chain's second pass, once every step's first pass (the
// configuration's among them) has completed, so it asks for that pass itself.

#include "foundation/boot/BootableComponent.h"

class AdNetworkBooter : public BootableComponent {
public:
    AdNetworkBooter() { needsCompletion = true; }

    void bootstrapDidComplete(Completion completion) override;
};
