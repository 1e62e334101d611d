#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

Random::State seeded(uint32_t seed) {
    // Knuth's multiplicative spread fills the four words from one seed. The state is never all zero:
    // for seed 0, y is 1.
    Random::State s{};
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    return s;
}

uint32_t launchSeed() {
    try {
        return std::random_device{}();
    } catch (...) {
        return 0x5eed1234u; // no entropy source: still a working generator
    }
}

Random::State& current() {
    // Unseeded runs differ from one launch to the next; tests and replays call initState.
    static Random::State s = seeded(launchSeed());
    return s;
}

} // namespace

void Random::initState(uint32_t seed) {
    current() = seeded(seed);
}

Random::State Random::state() {
    return current();
}

void Random::setState(State s) {
    if (s.x == 0 && s.y == 0 && s.z == 0 && s.w == 0) s = seeded(0);
    current() = s;
}

uint32_t Random::nextUInt() {
    State& s = current();
    uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

float Random::toUnitFloat(uint32_t bits) {
    // 2^23 - 1 steps are exact in a float, so the quotient never rounds past 1.
    return static_cast<float>(bits >> 9) / 8388607.0f;
}

float Random::value() {
    return toUnitFloat(nextUInt());
}

float Random::range(float min, float max) {
    float u = value();
    // Weighting both ends makes u = 0 give min and u = 1 give max exactly, which min + (max - min) * u
    // does not guarantee after rounding.
    double r = static_cast<double>(min) * (1.0 - u) + static_cast<double>(max) * u;
    float lo = std::min(min, max);
    float hi = std::max(min, max);
    return std::clamp(static_cast<float>(r), lo, hi);
}

int Random::range(int min, int maxExclusive) {
    uint32_t bits = nextUInt();
    if (min >= maxExclusive) return min;
    // Multiply-shift keeps one output per draw (so seeded sequences repeat) and spreads its rounding
    // bias evenly instead of favouring low values as a modulo would. The span may be up to 2^32 - 1.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    uint64_t offset = (static_cast<uint64_t>(bits) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

} // namespace engine
