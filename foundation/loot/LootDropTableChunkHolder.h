#pragma once
// A set of loot tables keyed by integer thresholds; a value selects the table of the first
// threshold at or above it, or of the largest threshold when the value exceeds them all.

#include "foundation/loot/LootDropTable.h"

#include <map>
#include <string_view>
#include <vector>

class LootDropTableChunkHolder {
public:
    void addEntry(std::string_view itemKey, int32_t points, int chunkValue);
    void sortValues();
    // None when the holder has no chunks.
    LootDropTable* tableForValue(int theValue);

    const std::vector<int>& thresholds() const { return chunkValues; }

private:
    std::vector<int> chunkValues;
    std::map<int, LootDropTable> chunkMap;
    bool dirty = true;
};
