#pragma once
// The released locks, as flags under the player key "GSUNLK"; a set flag means unlocked.

#include "state/containers/GameStateFlags.h"
#include "state/locks/GameStateLocks.h"

#include <memory>

class GameStateUnlocker {
public:
    GameStateUnlocker() { loadState(); }

    void loadState() { stateFlags = std::make_unique<GameStateFlags>(std::string(stateKey)); }
    void saveState() { stateFlags->save(); }
    void lockAll() { stateFlags->clear(0); }
    bool itemIsUnlocked(GameStateLocks flag) const { return (*stateFlags)[static_cast<int>(flag)]; }
    void unlockItem(GameStateLocks flag, bool isUnlocked) {
        stateFlags->setFlag(static_cast<int>(flag), isUnlocked);
    }

    static constexpr const char* stateKey = "GSUNLK";

private:
    std::unique_ptr<GameStateFlags> stateFlags;
};
