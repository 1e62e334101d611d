/*
 * Turns a seed into sixteen state words and derives every other kind of result from Next(), which
 * advances those words one at a time. The float, integer, vector and colour methods draw through
 * value(), so they share one sequence, and adding, removing or reordering a draw changes all later
 * results. A seed must be set before drawing, and the optional log has to be open before the seed
 * is set for that seed to be recorded.
 */
#include "foundation/random/PRNG.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

constexpr uint64_t kSeedMultiplier = 2685821657736338717ULL;
constexpr uint64_t kOutputMultiplier = 1181783497276652981ULL;
// Xorshift maps zero to zero, so a zero seed would fill the state with zeros and every draw would
// be 0. Seeds 0 and 4 therefore give the same sequence.
constexpr uint64_t kSeedInPlaceOfZero = 4;
const float kUnitScale = std::ldexp(1.0f, -64);

std::string localTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

// Fills no state words, so seed() has to be called before the first draw.
PRNG::PRNG(bool log) {
    if (log) openSeedLog();
}

PRNG::PRNG(bool log, uint64_t seed) {
    if (log) openSeedLog();
    InitWithSeed(seed);
}

PRNG::PRNG(bool log, std::string_view seed) {
    if (log) openSeedLog();
    // Sign extension is part of the sequence's definition: a hash of 0x80000000 becomes the seed
    // 0xFFFFFFFF80000000, not 0x0000000080000000.
    InitWithSeed(static_cast<uint64_t>(static_cast<int64_t>(textHash(seed))));
}

PRNG::~PRNG() = default;
// The state words are copied by a move, so the source would go on with the same sequence; only the
// log changes hands.
PRNG::PRNG(PRNG&&) noexcept = default;
PRNG& PRNG::operator=(PRNG&&) noexcept = default;

int32_t PRNG::textHash(std::string_view text) {
    // FNV-1a over the UTF-8 bytes: the same on every platform and build, unlike a library hash.
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps the hash equal where plain char is signed, since a negative
    // byte would flip the upper bits too.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

void PRNG::openSeedLog() {
    std::string path = engine::Paths::join(engine::Paths::documentsDir(), "seedlog.txt");
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*file) {
        // On failure sw stays null, which InitWithSeed() takes as logging being off; the generator
        // itself works as usual.
        engine::Log::error("[PRNG] Could not open the seed log at " + path);
        return;
    }
    *file << "PRNG seeds for " << localTimeText() << "\n-------------------\n";
    file->flush();
    sw = std::move(file);
}

void PRNG::InitWithSeed(uint64_t seed) {
    if (sw) {
        *sw << seed << '\n';
        sw->flush();
    }
    uint64_t x = seed == 0 ? kSeedInPlaceOfZero : seed;
    // x carries over from word to word, so the sixteen words differ although they come from one
    // seed.
    for (auto& word : s) {
        x ^= x >> 12;
        x ^= x << 25;
        x ^= x >> 27;
        word = x * kSeedMultiplier;
    }
    p = 0;
}

uint64_t PRNG::Next() {
    uint64_t s0 = s[p];
    // The mask wraps 15 back to 0. The word at the new position is mixed with the one before it
    // and overwritten, and only the returned copy is multiplied.
    p = (p + 1) & 15;
    uint64_t s1 = s[p];
    s1 ^= s1 << 31;
    s[p] = s1 ^ s0 ^ (s1 >> 11) ^ (s0 >> 30);
    return s[p] * kOutputMultiplier;
}

float PRNG::value() {
    // Rounded to double first and then to float, as the sequence's recorded values were made.
    return static_cast<float>(static_cast<double>(Next())) * kUnitScale;
}

int PRNG::Range(int minValue, int maxValue) {
    // Subtracting in 64 bits avoids overflow when the bounds lie more than an int apart.
    float span = static_cast<float>(static_cast<int64_t>(maxValue) - minValue);
    // Truncation goes toward minValue in both directions: Range(0, 10) with a draw of 0.37 gives
    // 3, and Range(5, 2) with 0.5 gives 5 - 1 = 4.
    int64_t result = minValue + static_cast<int64_t>(std::trunc(span * value()));
    // A draw of exactly 1 (and float rounding on wide ranges) would reach the excluded bound; the
    // draw is taken all the same, so the sequence stays as it was.
    if (maxValue > minValue) {
        if (result >= maxValue) result = static_cast<int64_t>(maxValue) - 1;
        if (result < minValue) result = minValue;
    } else if (maxValue < minValue) {
        if (result <= maxValue) result = static_cast<int64_t>(maxValue) + 1;
        if (result > minValue) result = minValue;
    } else {
        result = minValue;
    }
    return static_cast<int>(result);
}

// Picks points in the enclosing cube until one falls inside the sphere, which happens about 52% of
// the time. The number of draws used therefore varies, always in multiples of three.
engine::Vector3 PRNG::insideUnitSphere() {
    while (true) {
        float x = 2.0f * value() - 1.0f;
        float y = 2.0f * value() - 1.0f;
        float z = 2.0f * value() - 1.0f;
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

engine::Vector3 PRNG::onUnitSphere() {
    engine::Vector3 v = insideUnitSphere();
    float length = v.magnitude();
    // A point this close to the centre has no dependable direction, so callers can get the zero
    // vector instead of a unit one.
    if (length < 0.00001f) return {0, 0, 0};
    return v / length;
}

engine::Color PRNG::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                             float valueMin, float valueMax, float alphaMin, float alphaMax) {
    auto lerp = [](float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); };
    // Hue, saturation, value and alpha take one draw each in this order, even when a range is a
    // single number, so every overload advances the sequence by four.
    float h = lerp(hueMin, hueMax, value());
    float sat = lerp(saturationMin, saturationMax, value());
    float v = lerp(valueMin, valueMax, value());
    engine::Color c = engine::Color::HSVToRGB(h, sat, v);
    c.a = lerp(alphaMin, alphaMax, value());
    return c;
}
