/*
 * Packs two levels and a coin total into one 64-bit number, with a checksum taken once, at
 * construction, in the top bits.
 */
#include "services/leaderboards/ScoreContextPacker.h"

namespace {

constexpr uint64_t levelMask = (1u << 15) - 1;
constexpr uint64_t coinsMask = (1u << 22) - 1;
constexpr uint64_t checksumMask = (1u << 12) - 1;

} // namespace

ScoreContextPacker::ScoreContextPacker(uint32_t currentLevel, uint32_t maxLevel, uint32_t totalCoins)
    : currentLevel(currentLevel), maxLevel(maxLevel), totalCoins(totalCoins) {
    checksum = CalculateChecksum();
}

uint32_t ScoreContextPacker::CalculateChecksum() const {
    // Uses the low 12 bits of each value: levels 5 and 9 with 100 coins give 0x068, and the key
    // turns that into 0xA34.
    return ((currentLevel ^ maxLevel ^ totalCoins) & 0xFFFu) ^ checksumKey;
}

uint64_t ScoreContextPacker::GetPackedInt() const {
    return (uint64_t{currentLevel} & levelMask) | ((uint64_t{maxLevel} & levelMask) << 15) |
           ((uint64_t{totalCoins} & coinsMask) << 30) | ((uint64_t{checksum} & checksumMask) << 52);
}
