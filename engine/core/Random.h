#pragma once
// The engine's shared random generator (xorshift128). Every draw consumes exactly one 32-bit output,
// so a seeded sequence of draws repeats on every machine.
//
// Main thread only: the state is one unsynchronised global, like the rest of the frame.

#include <cstdint>

namespace engine {

class Random {
public:
    struct State {
        uint32_t x, y, z, w;
        friend bool operator==(const State&, const State&) = default;
    };

    static void initState(uint32_t seed);
    static State state();
    // An all-zero state would emit zeros forever; it is replaced by the state of seed 0.
    static void setState(State s);

    // Uniform in [0, 1], both ends reachable.
    static float value();
    // Uniform in [min, max], both ends reachable; the bounds may be given in either order.
    static float range(float min, float max);
    // Uniform in [min, maxExclusive); min when the range is empty (min >= maxExclusive).
    static int range(int min, int maxExclusive);

    // The next raw 32-bit output.
    static uint32_t nextUInt();
    // How value() maps a raw output to [0, 1]: the top 23 bits over 2^23 - 1, so 0 and 1 are both hit.
    static float toUnitFloat(uint32_t bits);
};

} // namespace engine
