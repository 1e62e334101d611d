// The player's progress and balances: ten integers under "pto", read once at boot, repaired in
// memory, and written whole after every change.
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "gameplay/session/PlaytimeOverseer.h"

#include <algorithm>

void PlaytimeOverseer::loadState() {
    progressList_ = std::make_unique<GameStateList>(progressKey);
    GameStateList& list = *progressList_;
    maxWildsLevel_ = list.nextInt(0);
    coinCount_ = list.nextInt(0);
    totalCoinCountOfAllTime_ = list.nextInt(0);
    specialStrengthCount = list.nextInt(0);
    specialShieldCount = list.nextInt(0);
    specialLightningCount = list.nextInt(0);
    specialIceCount = list.nextInt(0);
    totalQuestsCompleted_ = list.nextInt(0);
    targetProgressionCurrentCount = list.nextInt(0);
    targetProgressionsCompleted = list.nextInt(0);

    if (maxWildsLevel_ <= 0) maxWildsLevel_ = 1;
    for (int* field : {&coinCount_, &totalCoinCountOfAllTime_, &specialStrengthCount, &specialShieldCount,
                       &specialLightningCount, &specialIceCount, &totalQuestsCompleted_,
                       &targetProgressionCurrentCount, &targetProgressionsCompleted})
        *field = std::max(*field, 0);
    totalCoinCountOfAllTime_ = std::max(totalCoinCountOfAllTime_, coinCount_);
}

void PlaytimeOverseer::saveState() {
    if (!progressList_) {
        TDebug::LogError("[PlaytimeOverseer] Tried to saveState() before loadState() has ever been called. "
                         "Aborting the saveState() to be safe");
        return;
    }
    GameStateList& list = *progressList_;
    list.reset();
    for (int value : {maxWildsLevel_, coinCount_, totalCoinCountOfAllTime_, specialStrengthCount,
                      specialShieldCount, specialLightningCount, specialIceCount, totalQuestsCompleted_,
                      targetProgressionCurrentCount, targetProgressionsCompleted})
        list.pushState(value);
    list.save();
}

bool PlaytimeOverseer::increaseCoins(int coinCountToIncreseBy) {
    if (coinCountToIncreseBy <= 0) {
        TDebug::Log(
            "[PlaytimeOverseer] increaseCoins - Tried to increase coins by an invalid amount. Current "
            "coin count: " +
            std::to_string(coinCount_) +
            ", coin count to increase by: " + std::to_string(coinCountToIncreseBy));
        return false;
    }
    coinCount_ += coinCountToIncreseBy;
    totalCoinCountOfAllTime_ += coinCountToIncreseBy;
    saveState();
    NotificationServer::instance().postNotification("CoinCountDidIncrease", std::any(coinCountToIncreseBy));
    NotificationServer::instance().postNotification("CoinCountDidChange", std::any(coinCount_));
    return true;
}

bool PlaytimeOverseer::decreaseCoins(int coinCountToDecreaseBy) {
    if (coinCountToDecreaseBy < 1 || coinCount_ - coinCountToDecreaseBy < 0) {
        TDebug::Log(
            "[PlaytimeOverseer] decreaseCoins - Tried to decrease coins by an invalid amount. Current "
            "coin count: " +
            std::to_string(coinCount_) +
            ", coin count to decrease by: " + std::to_string(coinCountToDecreaseBy));
        return false;
    }
    coinCount_ -= coinCountToDecreaseBy;
    saveState();
    NotificationServer::instance().postNotification("CoinCountDidChange", std::any(coinCount_));
    return true;
}
