#pragma once
// A seedable generator whose results repeat for a given seed on every device, independent of the
// engine's shared generator: xorshift1024* with its sixteen state words filled by xorshift64*.
// One generator belongs to one user on the main thread.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string_view>

class PRNG {
public:
    // With log set, every seed the generator is given is appended to "seedlog.txt" in the
    // documents folder (the file is started anew).
    explicit PRNG(bool log = false);
    PRNG(bool log, uint64_t seed);
    // A text seed goes through a fixed 32-bit hash, sign-extended to 64 bits.
    PRNG(bool log, std::string_view seed);
    ~PRNG();
    PRNG(const PRNG&) = delete;
    PRNG& operator=(const PRNG&) = delete;
    PRNG(PRNG&&) noexcept;
    PRNG& operator=(PRNG&&) noexcept;

    // Restarts the generator as if new with this seed.
    void seed(uint64_t seed) { InitWithSeed(seed); }

    uint64_t Next();

    // Uniform from 0 to 1, both included (1 about once in 2^25 draws).
    float value();
    float Float(float maxValue) { return value() * maxValue; }
    float Range(float minValue, float maxValue) { return (maxValue - minValue) * value() + minValue; }
    // From minValue up to, not including, maxValue; minValue when the two are equal.
    int Range(int minValue, int maxValue);

    engine::Vector3 insideUnitSphere();
    engine::Vector3 onUnitSphere();

    engine::Color ColorHSV() { return ColorHSV(0, 1, 0, 1, 0, 1, 1, 1); }
    engine::Color ColorHSV(float hueMin, float hueMax) { return ColorHSV(hueMin, hueMax, 0, 1, 0, 1, 1, 1); }
    engine::Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
        return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0, 1, 1, 1);
    }
    engine::Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                           float valueMin, float valueMax) {
        return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1, 1);
    }
    engine::Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                           float valueMin, float valueMax, float alphaMin, float alphaMax);

    // The fixed text hash used for text seeds.
    static int32_t textHash(std::string_view text);
    const std::array<uint64_t, 16>& stateWords() const { return s; }

private:
    void InitWithSeed(uint64_t seed);
    void openSeedLog();

    std::unique_ptr<std::ofstream> sw;
    std::array<uint64_t, 16> s{};
    int p = 0;
};
