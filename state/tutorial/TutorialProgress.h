#pragma once
// Which tutorial steps the player has completed, as flags under the player key "TP".
//
// The shared instance may be made before the player state has loaded; it then holds no flags, and
// it reads the record again as soon as a store is up (and whenever a new store replaces it), so
// an early instance can never write its empty set over the stored steps.
//
// Completing a step reports it through TutorialProgressHooks, which the game points at its
// analytics front at boot. Main thread only.

#include "foundation/hooks/Hook.h"
#include "state/containers/GameStateFlags.h"
#include "state/tutorial/TutorialStep.h"

#include <cstdint>
#include <functional>
#include <memory>

struct TutorialProgressHooks {
    Hook<void(int tutorialStep)> reportStep{"TutorialProgressHooks.reportStep"};

    static TutorialProgressHooks& current();
};

class TutorialProgress {
public:
    static constexpr const char* gameStateKey = "TP";

    static TutorialProgress& Instance();
    static bool HasTutorialStepBeenCompleted(TutorialStep step);
    // Sets the flag, stores it, and reports the step (on every call, also for a step already done).
    static void CompleteTutorialStep(TutorialStep step);
    // Reads "TP" again into the shared instance, when there is one.
    static void ReloadState();

    void LoadState();
    void SaveState();
    void Bootstrap() { LoadState(); }
    int rawFlags() const { return stateFlags->intValue(); }

    // Forgets the shared instance (tests).
    static void destroyInstance();

private:
    TutorialProgress() = default;
    void readAgainIfStoreChanged();

    std::unique_ptr<GameStateFlags> stateFlags;
    uint64_t loadedFromStore = 0; // the store generation the flags were read from; 0: none was up
};
