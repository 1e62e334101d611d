#pragma once
// One row of a loot table: a key (case kept), its weight, and its share of the points of the set
// the share was last computed over.

#include <cstdint>
#include <string>

struct LootEntry {
    std::string lootKey;
    int32_t lootPoints = 0;
    float chance = 0.0f;

    void calculateChanceWithTotal(int64_t totalPoints) {
        chance = totalPoints == 0 ? 0.0f : static_cast<float>(lootPoints) / static_cast<float>(totalPoints);
    }
};
