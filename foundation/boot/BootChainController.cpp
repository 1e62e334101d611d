/*
 * Walks a list of boot steps in two passes and then calls a final action. bootIndex is the
 * position in whichever pass is running. Control moves on only through the completions made by
 * once, so a step that never calls its completion holds the chain at that step.
 */
#include "foundation/boot/BootChainController.h"

#include "foundation/log/TDebug.h"

BootChainController::BootChainController() : self_(std::make_shared<BootChainController*>(this)) {}

BootChainController::~BootChainController() {
    *self_ = nullptr;
}

BootableComponent::Completion BootChainController::once(void (BootChainController::*next)()) {
    // The completion keeps no strong reference to self_, so a late call finds the pointer expired
    // and does nothing.
    std::weak_ptr<BootChainController*> weak = self_;
    // The flag is shared, so copies of one completion count as the same one.
    auto used = std::make_shared<bool>(false);
    return [weak, used, next] {
        if (*used) return; // a step that calls its completion twice does not skip the next step
        *used = true;
        if (auto strong = weak.lock(); strong && *strong) ((*strong)->*next)();
    };
}

void BootChainController::startBootChain(const std::vector<engine::Handle<BootableComponent>>& chain,
                                         std::function<void()> completion) {
    finalAction = std::move(completion);
    bootChain.clear();
    bootChain = chain;
    bootIndex = 0;
    // An empty chain has to end here, because bootstrapStep(0) would index into an empty vector.
    if (bootChain.empty()) {
        TDebug::LogBlue(bootID + " chain is empty");
        bootChainComplete();
        return;
    }
    bootstrapStep(0);
}

void BootChainController::bootstrapStep(int index) {
    BootableComponent* step = bootChain[index].get();
    if (step == nullptr) {
        // A step destroyed before its turn cannot hold the boot up.
        TDebug::LogError(bootID + " boot step " + std::to_string(index) + " is gone; skipping it");
        bootNext();
        return;
    }
    step->bootstrap(once(&BootChainController::bootNext));
}

void BootChainController::completeStep(int index) {
    // The handle is looked up again, as a step can be destroyed between the two passes.
    BootableComponent* step = bootChain[index].get();
    if (step == nullptr) {
        bootCompleteNext();
        return;
    }
    step->bootstrapDidComplete(once(&BootChainController::bootCompleteNext));
}

void BootChainController::bootNext() {
    bootIndex += 1;
    if (bootIndex < static_cast<int>(bootChain.size())) {
        bootstrapStep(bootIndex);
        return;
    }
    bootIndex = 0;
    completeStep(0); // the first step always gets the second call
}

// Moves on to the next step that wants the second call. With steps A, B and C where only C sets
// needsCompletion, A's completion leads here at index 0, B is passed over at 1, C is called at 2,
// and C's completion ends the chain at 3.
void BootChainController::bootCompleteNext() {
    while (true) {
        bootIndex += 1;
        if (bootIndex >= static_cast<int>(bootChain.size())) {
            bootChainComplete();
            return;
        }
        BootableComponent* step = bootChain[bootIndex].get();
        if (step != nullptr && step->needsCompletion) {
            completeStep(bootIndex);
            return;
        }
    }
}

void BootChainController::bootChainComplete() {
    // Calling an empty std::function would throw, so a chain may be started without a final
    // action.
    if (finalAction) finalAction();
}
