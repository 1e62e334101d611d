/*
 * Keeps the threshold list and the table map in step, so each listed threshold has a table, and
 * sorts the list on the first lookup after a new threshold.
 */
#include "foundation/loot/LootDropTableChunkHolder.h"

#include <algorithm>

void LootDropTableChunkHolder::addEntry(std::string_view itemKey, int32_t points, int chunkValue) {
    auto it = chunkMap.find(chunkValue);
    if (it == chunkMap.end()) {
        it = chunkMap.emplace(chunkValue, LootDropTable{}).first;
        chunkValues.push_back(chunkValue);
        dirty = true;
    }
    it->second.addEntry(itemKey, points);
}

void LootDropTableChunkHolder::sortValues() {
    std::sort(chunkValues.begin(), chunkValues.end());
    dirty = false;
}

LootDropTable* LootDropTableChunkHolder::tableForValue(int theValue) {
    if (dirty) sortValues();
    if (chunkValues.empty()) return nullptr;
    // With thresholds 10, 20 and 50, a value of 20 selects 20, 21 selects 50, and 99 falls back to
    // 50.
    auto at = std::lower_bound(chunkValues.begin(), chunkValues.end(), theValue);
    int threshold = at == chunkValues.end() ? chunkValues.back() : *at;
    return &chunkMap.at(threshold);
}
