// The player's progress and balances: ten integers under "pto", read once at boot, repaired in
// memory, and written whole after every change.
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"

#include <algorithm>
#include <limits>
#include <string>

// Stores the progress record as a bare sequence of integers, so a value is known only by its
// position and the reads here must keep the same order as the writes in saveState. Coin and potion
// changes share one path: check the amount, change the member, save the whole record, then notify,
// so listeners see a balance that has already been passed to storage. A refused change returns
// false and leaves member, record and bus untouched. loadState has to run first, because it
// creates the list that saveState writes through.
void PlaytimeOverseer::loadState() {
    progressList_ = std::make_unique<GameStateList>(progressKey);
    GameStateList& list = *progressList_;
    maxWildsLevel_ = list.nextInt(0);
    coinCount_ = list.nextInt(0);
    totalCoinCountOfAllTime_ = list.nextInt(0);
    specialStrengthCount_ = list.nextInt(0);
    specialShieldCount_ = list.nextInt(0);
    specialLightningCount_ = list.nextInt(0);
    specialIceCount_ = list.nextInt(0);
    totalQuestsCompleted_ = list.nextInt(0);
    targetProgressionCurrentCount_ = list.nextInt(0);
    targetProgressionsCompleted_ = list.nextInt(0);

    // The wilds record starts at level 1, so zero or a negative value is raised to 1, while the
    // other nine fields may be zero and are only kept from going negative.
    if (maxWildsLevel_ <= 0) maxWildsLevel_ = 1;
    for (int* field : {&coinCount_, &totalCoinCountOfAllTime_, &specialStrengthCount_, &specialShieldCount_,
                       &specialLightningCount_, &specialIceCount_, &totalQuestsCompleted_,
                       &targetProgressionCurrentCount_, &targetProgressionsCompleted_})
        *field = std::max(*field, 0);
    // The lifetime total can't be smaller than what the player holds now: a stored balance of 50
    // with a total of 20 loads as a total of 50. This must follow the clamping above so that it
    // compares repaired values.
    totalCoinCountOfAllTime_ = std::max(totalCoinCountOfAllTime_, coinCount_);
}

// Without a loaded list the members still hold their defaults, and writing those would replace
// real progress with zeros, so the save is refused and logged.
void PlaytimeOverseer::saveState() {
    if (!progressList_) {
        TDebug::LogError("[PlaytimeOverseer] Tried to saveState() before loadState() has ever been called. "
                         "Aborting the saveState() to be safe");
        return;
    }
    GameStateList& list = *progressList_;
    // The list is emptied before the ten values are pushed, otherwise they would land behind the
    // old ones and the next load would read the wrong positions. A new field belongs at the end,
    // here and in loadState alike, so that existing records keep their meaning.
    list.reset();
    for (int value : {maxWildsLevel_, coinCount_, totalCoinCountOfAllTime_, specialStrengthCount_,
                      specialShieldCount_, specialLightningCount_, specialIceCount_, totalQuestsCompleted_,
                      targetProgressionCurrentCount_, targetProgressionsCompleted_})
        list.pushState(value);
    list.save();
}

// Adds to both the balance and the lifetime total. The limit is tested by subtracting from the
// maximum, which can't overflow because amounts of zero or less are rejected first.
bool PlaytimeOverseer::increaseCoins(int coinCountToIncreseBy) {
    // A payment that would wrap the balance past the largest integer is refused like a bad amount.
    if (coinCountToIncreseBy <= 0 || coinCount_ > std::numeric_limits<int>::max() - coinCountToIncreseBy) {
        TDebug::Log(
            "[PlaytimeOverseer] increaseCoins - Tried to increase coins by an invalid amount. Current "
            "coin count: " +
            std::to_string(coinCount_) +
            ", coin count to increase by: " + std::to_string(coinCountToIncreseBy));
        return false;
    }
    coinCount_ += coinCountToIncreseBy;
    // The total can reach the integer limit before the balance does, since spending never lowers
    // it. It then stays at the maximum instead of refusing the payment: a total of 2147483640 plus
    // 10 becomes 2147483647.
    totalCoinCountOfAllTime_ =
        totalCoinCountOfAllTime_ > std::numeric_limits<int>::max() - coinCountToIncreseBy
            ? std::numeric_limits<int>::max()
            : totalCoinCountOfAllTime_ + coinCountToIncreseBy;
    saveState();
    // Two messages with different payloads: the first carries the amount added, the second the new
    // balance.
    NotificationServer::instance().postNotification(kCoinCountDidIncrease, std::any(coinCountToIncreseBy));
    NotificationServer::instance().postNotification(kCoinCountDidChange, std::any(coinCount_));
    return true;
}

// Posts only the change of balance and not the increase message, so listeners that react to coins
// earned are not triggered by a refund.
bool PlaytimeOverseer::refundCoins(int amount) {
    if (amount <= 0 || coinCount_ > std::numeric_limits<int>::max() - amount) {
        TDebug::Log(
            "[PlaytimeOverseer] refundCoins - Tried to refund an invalid amount. Current coin count: " +
            std::to_string(coinCount_) + ", amount: " + std::to_string(amount));
        return false;
    }
    coinCount_ += amount;
    saveState();
    NotificationServer::instance().postNotification(kCoinCountDidChange, std::any(coinCount_));
    return true;
}

// Spending the exact balance is allowed: with 30 coins, 30 leaves 0 and 31 is refused. The
// subtraction can't overflow, because the balance is not negative and the amount is at least 1.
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
    NotificationServer::instance().postNotification(kCoinCountDidChange, std::any(coinCount_));
    return true;
}

namespace {

void logUnhandled(SpecialAbilityType type) {
    TDebug::LogError("[PlaytimeOverseer] Unhandled SpecialAbilityType: " +
                     std::to_string(static_cast<int>(type)));
}

} // namespace

// Shared by the four potion counters; the count is a reference to the member itself, so it must be
// assigned before saveState reads it. With 3 in stock, -3 leaves 0 and -4 is refused. An amount of
// 0 passes, and still saves and notifies.
bool PlaytimeOverseer::updatePotionCount(int& count, std::string_view operation, int amountToChangeBy) {
    // Widened so that a huge amount can neither wrap below zero unnoticed nor overflow the stock.
    const long long changed = static_cast<long long>(count) + amountToChangeBy;
    if (changed < 0 || changed > std::numeric_limits<int>::max()) {
        TDebug::Log("[PlaytimeOverseer] " + std::string(operation) +
                    " - Tried to decrease by an invalid amount. Current count: " + std::to_string(count) +
                    ", count to change by: " + std::to_string(amountToChangeBy));
        return false;
    }
    count = static_cast<int>(changed);
    saveState();
    // The message carries no payload, so a listener has to ask the driver for the counts it shows.
    NotificationServer::instance().postNotification(kSpecialCountDidChange);
    return true;
}

bool PlaytimeOverseer::updateSpecialStrengthCount(int amountToChangeBy) {
    return updatePotionCount(specialStrengthCount_, "updateSpecialStrengthCount", amountToChangeBy);
}

bool PlaytimeOverseer::updateSpecialShieldCount(int amountToChangeBy) {
    return updatePotionCount(specialShieldCount_, "updateSpecialShieldCount", amountToChangeBy);
}

bool PlaytimeOverseer::updateSpecialLightningCount(int amountToChangeBy) {
    return updatePotionCount(specialLightningCount_, "updateSpecialLightningCount", amountToChangeBy);
}

bool PlaytimeOverseer::updateSpecialIceCount(int amountToChangeBy) {
    return updatePotionCount(specialIceCount_, "updateSpecialIceCount", amountToChangeBy);
}

// Picks the updater by the potion's index, so the table must stay in the order strength, shield,
// lightning, ice. A type without an index is logged and reported as refused, which
// useSpecialAbility treats like an empty stock.
bool PlaytimeOverseer::updateSpecialAbility(SpecialAbilityType specialAbility, int amountToChangeBy) {
    static constexpr PerPotion<bool (PlaytimeOverseer::*)(int)> kUpdates{
        &PlaytimeOverseer::updateSpecialStrengthCount, &PlaytimeOverseer::updateSpecialShieldCount,
        &PlaytimeOverseer::updateSpecialLightningCount, &PlaytimeOverseer::updateSpecialIceCount};
    if (const auto index = potionIndex(specialAbility)) return (this->*kUpdates[*index])(amountToChangeBy);
    logUnhandled(specialAbility);
    return false;
}

// Reads the member through the same index order as the updaters. An unknown type is logged and
// counts as 0, so a caller sees it as a potion the player does not have.
int PlaytimeOverseer::getSpecialAbilityBalance(SpecialAbilityType specialAbility) const {
    static constexpr PerPotion<int PlaytimeOverseer::*> kCounts{
        &PlaytimeOverseer::specialStrengthCount_, &PlaytimeOverseer::specialShieldCount_,
        &PlaytimeOverseer::specialLightningCount_, &PlaytimeOverseer::specialIceCount_};
    if (const auto index = potionIndex(specialAbility)) return this->*kCounts[*index];
    logUnhandled(specialAbility);
    return 0;
}

bool PlaytimeOverseer::hasSpecialAbilitiesAvailable() const {
    return specialStrengthCount_ > 0 || specialShieldCount_ > 0 || specialLightningCount_ > 0 ||
           specialIceCount_ > 0;
}

// An equal or lower level returns before saving, so repeated reports cost no write. With a record
// of 12, a reported 9 or 12 changes nothing and 15 is stored. No message is posted for the new
// record.
void PlaytimeOverseer::updateHighScoreFromExternal(int level) {
    if (maxWildsLevel_ >= level) return;
    maxWildsLevel_ = level;
    saveState();
}
