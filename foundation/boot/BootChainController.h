#pragma once
// Runs the boot steps: bootstrap on each in order, then bootstrapDidComplete on the first step
// and on every later one that asks for it, then the final action. Each step is started from
// inside the previous step's completion.

#include "engine/core/Handle.h"
#include "foundation/boot/BootableComponent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BootChainController {
public:
    BootChainController();
    ~BootChainController();

    void startBootChain(const std::vector<engine::Handle<BootableComponent>>& chain,
                        std::function<void()> completion);
    void bootChainComplete();

    int bootIndex = 0;
    const std::string bootID = "[BOOT]";

private:
    void bootNext();
    void bootCompleteNext();
    void bootstrapStep(int index);
    void completeStep(int index);
    // A completion that works once, and not at all after this controller is gone.
    BootableComponent::Completion once(void (BootChainController::*next)());

    std::vector<engine::Handle<BootableComponent>> bootChain;
    std::function<void()> finalAction;
    std::shared_ptr<BootChainController*> self_;
};
