/*
 * Keeps one lazily made record of completed tutorial steps, held as flags in the player state.
 * Access through Instance() first compares store generations and rebuilds the flags if the store
 * has changed, so callers don't keep reading an old state.
 */
#include "state/tutorial/TutorialProgress.h"

#include "foundation/hooks/Hook.h"
#include "state/store/GameStateController.h"

namespace {

std::unique_ptr<TutorialProgress>& shared() {
    static std::unique_ptr<TutorialProgress> instance;
    return instance;
}

TutorialProgressHooks tutorialHooks;

} // namespace

TutorialProgressHooks& TutorialProgressHooks::current() {
    return tutorialHooks;
}

TutorialProgress& TutorialProgress::Instance() {
    auto& instance = shared();
    if (!instance) {
        instance.reset(new TutorialProgress());
        instance->LoadState();
    }
    instance->readAgainIfStoreChanged();
    return *instance;
}

void TutorialProgress::destroyInstance() {
    shared().reset();
}

void TutorialProgress::LoadState() {
    // Noted before the flags are built, so a generation that moves on meanwhile still differs at
    // the next Instance() call.
    loadedFromStore = GameStateController::storeGeneration();
    stateFlags = std::make_unique<GameStateFlags>(std::string(gameStateKey));
}

void TutorialProgress::SaveState() {
    stateFlags->save();
}

void TutorialProgress::readAgainIfStoreChanged() {
    uint64_t current = GameStateController::storeGeneration();
    // Generation 0 never causes a reload, whatever was loaded before.
    if (current != 0 && current != loadedFromStore) LoadState();
}

bool TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep step) {
    return Instance().stateFlags->flagIsSet(static_cast<int>(step));
}

void TutorialProgress::CompleteTutorialStep(TutorialStep step) {
    TutorialProgress& progress = Instance();
    progress.stateFlags->setFlag(static_cast<int>(step), true);
    progress.SaveState();
    // Reported after the save call, and also when the step was already complete.
    if (const auto& report = TutorialProgressHooks::current().reportStep) report(static_cast<int>(step));
}

void TutorialProgress::ReloadState() {
    // Without an instance there is nothing to refresh: the first Instance() call loads anyway.
    if (auto& instance = shared()) instance->LoadState();
}
