/*
 * Keeps 32 flags as bits of one integer and writes a keyed set back to the player state with each
 * accepted setFlag() and each clear().
 */
#include "state/containers/GameStateFlags.h"

#include "state/store/GameStateController.h"

#include <cstdint>

GameStateFlags::GameStateFlags(int rawValue) {
    setup(rawValue);
}

GameStateFlags::GameStateFlags(std::string key) : stateKey(std::move(key)) {
    setup(GameStateController::playerIntForKey(*stateKey, 0));
}

void GameStateFlags::setup(int raw) {
    // The masks are shared by all sets, and loadMasks() appends, so this test keeps the table at
    // 32 entries.
    if (upgradeMasks.empty()) loadMasks();
    flagInt = raw;
}

void GameStateFlags::loadMasks() {
    // Shifting an unsigned 1 lets bit 31 be reached without overflowing a signed int.
    for (int i = 0; i < 32; ++i)
        upgradeMasks.push_back(static_cast<int>(uint32_t{1} << i));
}

bool GameStateFlags::flagIsSet(int indexNumber) const {
    if (indexNumber < 0 || indexNumber >= 32) return false;
    return (flagInt & upgradeMasks[static_cast<size_t>(indexNumber)]) != 0;
}

void GameStateFlags::setFlag(int indexNumber, bool stateValue) {
    if (indexNumber < 0 || indexNumber >= 32) return;
    int mask = upgradeMasks[static_cast<size_t>(indexNumber)];
    // With flags 0 and 2 set (5), clearing flag 2 gives 5 & ~4 = 1.
    flagInt = stateValue ? (flagInt | mask) : (flagInt & ~mask);
    save();
}

void GameStateFlags::save() {
    if (stateKey) GameStateController::setPlayerIntForKey(*stateKey, flagInt);
}

void GameStateFlags::clear(int value) {
    flagInt = value;
    save();
}

void GameStateFlags::removeFromState() {
    if (stateKey) GameStateController::removePlayerKey(*stateKey);
}
