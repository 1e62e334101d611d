#pragma once
// A score's context packed with a checksum into 64 bits: bits 0-14 the current level, 15-29 the
// best level, 30-51 the coins, 52-63 the checksum. Each field is cut to its width, so a value too
// large for its field can never spill into its neighbours.

#include <cstdint>

class ScoreContextPacker {
public:
    // Mixed into every checksum.
    static constexpr uint32_t checksumKey = 0xA5C;

    uint32_t currentLevel = 0;
    uint32_t maxLevel = 0;
    uint32_t totalCoins = 0;
    uint32_t checksum = 0;

    ScoreContextPacker(uint32_t currentLevel, uint32_t maxLevel, uint32_t totalCoins);

    uint32_t CalculateChecksum() const;
    uint64_t GetPackedInt() const;
};
