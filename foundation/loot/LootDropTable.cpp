/*
 * Draws keys at random by weight, either from the whole table or from a bag of rows not yet drawn.
 * Both ways use the same chance field in the rows: a bag draw rescales it to the bag and marks the
 * table dirty, and dropLoot restores it before picking. The bag stores positions in entries, which
 * stay valid because rows are only appended.
 */
#include "foundation/loot/LootDropTable.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace {
std::function<float()>& randomSource() {
    static std::function<float()> source;
    return source;
}
float draw() {
    const auto& source = randomSource();
    // An empty function counts as no replacement.
    return source ? source() : engine::Random::value();
}
} // namespace

void LootDropTable::setRandomSource(std::function<float()> source) {
    randomSource() = std::move(source);
}

void LootDropTable::addEntry(const LootEntry& entry) {
    entries.push_back(entry);
    // The total must grow first, since every row's chance is recalculated from it.
    totalPoints += entry.lootPoints;
    recalculatePercentages();
}

void LootDropTable::addEntry(std::string_view itemKey, int32_t points) {
    LootEntry entry;
    entry.lootKey = std::string(itemKey);
    entry.lootPoints = points;
    addEntry(entry);
}

void LootDropTable::recalculatePercentages() {
    lootList.clear();
    for (auto& entry : entries) {
        entry.calculateChanceWithTotal(totalPoints);
        lootList.push_back(entry.lootKey);
    }
    tableIsDirty = false;
}

const std::vector<std::string>& LootDropTable::allEntries() {
    if (tableIsDirty) recalculatePercentages();
    return lootList;
}

void LootDropTable::resetBag() {
    bagEntries.clear();
    for (size_t i = 0; i < entries.size(); ++i)
        bagEntries.push_back(i);
}

void LootDropTable::removeEntriesFromBag(const std::vector<std::string>& keys) {
    if (bagEntries.empty()) return;
    // Runs backwards so that an erase shifts only positions already visited.
    for (size_t i = bagEntries.size(); i-- > 0;) {
        const std::string& key = entries[bagEntries[i]].lootKey;
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            bagEntries.erase(bagEntries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::vector<std::string> LootDropTable::remainingBagEntries() const {
    std::vector<std::string> keys;
    keys.reserve(bagEntries.size());
    for (size_t row : bagEntries)
        keys.push_back(entries[row].lootKey);
    return keys;
}

std::string LootDropTable::dropLootFromBag() {
    if (entries.empty()) return {};
    if (bagEntries.empty()) resetBag();
    // The last row needs no draw, so no random number is used up; the next call refills the bag.
    if (bagEntries.size() == 1) {
        size_t row = bagEntries.front();
        bagEntries.clear();
        return entries[row].lootKey;
    }
    // The shared rows' chances are about to be made relative to the bag.
    tableIsDirty = true;
    // Summed in 64 bits, as 32-bit points could overflow together.
    int64_t bagPoints = 0;
    for (size_t row : bagEntries)
        bagPoints += entries[row].lootPoints;
    for (size_t row : bagEntries)
        entries[row].calculateChanceWithTotal(bagPoints);

    float u = draw();
    float sum = 0.0f;
    // Stands when no running sum exceeds the draw, as with a draw of exactly 1 or sums rounded
    // just below it.
    size_t taken = bagEntries.size() - 1;
    for (size_t i = 0; i < bagEntries.size(); ++i) {
        sum += entries[bagEntries[i]].chance;
        if (sum > u) {
            taken = i;
            break;
        }
    }
    size_t row = bagEntries[taken];
    bagEntries.erase(bagEntries.begin() + static_cast<std::ptrdiff_t>(taken));
    return entries[row].lootKey;
}

std::string LootDropTable::pick() {
    if (entries.empty()) return {};
    float u = draw();
    float sum = 0.0f;
    for (const auto& entry : entries) {
        sum += entry.chance;
        // With chances 0.25 and 0.75, a draw of 0.25 takes the first row here but the second in
        // the bag.
        if (sum >= u) return entry.lootKey;
    }
    return entries.back().lootKey;
}

std::string LootDropTable::dropLoot(bool repickIfSameAsLast) {
    if (entries.empty()) return {};
    if (tableIsDirty) recalculatePercentages();
    std::string result = pick();
    // Tries again once only, so the same key can still come back. hasLastPick keeps a first result
    // with an empty key from looking like a repeat.
    if (repickIfSameAsLast && hasLastPick && result == lastPick) result = pick();
    lastPick = result;
    hasLastPick = true;
    return result;
}
