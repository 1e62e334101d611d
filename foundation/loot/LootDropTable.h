#pragma once
// A weighted random table: roulette draws with replacement (optionally not repeating the previous
// result once) and draws without replacement from a bag that refills itself when empty.
//
// The roulette draw takes the first row whose running chance reaches the draw, the bag draw the
// first whose running chance exceeds it. Rows are never removed; a table is dropped whole.
// Random numbers come from the engine's shared generator.

#include "foundation/loot/LootEntry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LootDropTable {
public:
    void addEntry(const LootEntry& entry);
    void addEntry(std::string_view itemKey, int32_t points);
    void recalculatePercentages();

    // The keys of all rows in insertion order.
    const std::vector<std::string>& allEntries();
    void resetBag();
    bool tableIsEmpty() const { return entries.empty(); }
    bool bagIsEmpty() const { return bagEntries.empty(); }
    // Nothing when the bag is empty (it is not refilled first).
    void removeEntriesFromBag(const std::vector<std::string>& keys);
    std::vector<std::string> remainingBagEntries() const;
    // The empty text for an empty table.
    std::string dropLootFromBag();
    std::string dropLoot(bool repickIfSameAsLast);
    std::string pick();

    int64_t totalPointsOfTable() const { return totalPoints; }

    // The uniform draw from 0 to 1 (both included) behind every pick; the engine's shared
    // generator unless replaced (none puts it back).
    static void setRandomSource(std::function<float()> source);
    const std::vector<LootEntry>& rows() const { return entries; }

private:
    int64_t totalPoints = 0;
    std::vector<LootEntry> entries;
    bool tableIsDirty = true;
    std::vector<size_t> bagEntries; // rows still in the bag, as positions in entries
    std::vector<std::string> lootList;
    std::string lastPick;
    bool hasLastPick = false;
};
