#pragma once
// A fuzz target: a name (its seed and crash folders are named after it) and an entry point that
// takes arbitrary bytes and must return without crashing, hanging or tripping a sanitizer. The
// libFuzzer executables call the entry points, and each layer's tests replay the seeds and every
// kept crash input through them.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzzing {

struct Target {
    const char* name;
    void (*run)(const uint8_t*, size_t);
};

inline std::string_view asText(const uint8_t* data, size_t size) {
    return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

// For properties a target checks beyond "no crash": a broken one is a crash the fuzzer keeps.
inline void require(bool condition) {
    if (!condition) __builtin_trap();
}

} // namespace fuzzing
